/*
 * Walks along the route one pair of neighbouring elements at a time and keeps a single step open.
 * Where the junction between the two needs a direction, the open step is closed and the next one
 * starts at the later element. A step is built only once its end is known, because its length, a
 * roundabout's exit number and the direction across it depend on what comes later. Road signs are
 * carried from element to element while their stretch lasts. The arrival step closes every sheet.
 */
#include "engine/road_sheet/road_sheet_builder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/road_sheet/junction_reader.h"
#include "engine/rounding.h"
#include "foundation/core/text.h"
#include "mapdb/map_database.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

// The largest angle of each kind of turn.
constexpr double STRAIGHT_ON_DEGREES = 5;
constexpr double SLIGHT_TURN_DEGREES = 60;
constexpr double PLAIN_TURN_DEGREES = 120;
constexpr double SHARP_TURN_DEGREES = 150;

// A road of the first form that goes on in the second under the same name needs no direction.
constexpr int FORM_BEFORE_MERGE = 1;
constexpr int FORM_AFTER_MERGE = 0;

// The text of a sign and the run of elements it holds for.
struct RoadNumbers {
  // Testing the end is enough, as elements are visited in rising order. A stretch of 3 from
  // element 4 covers 6 but not 7.
  bool Cover(int32_t element) const { return element < stretch.first + stretch.count; }

  RouteStretch stretch;
  String text;
};

struct RoadSheetSegmentInfo {
  bool InRoundabout() const { return IsRoundaboutForm(road.form); }

  int32_t index = 0;
  RouteElement element;
  SegmentDetails road;
  RoadNumbers numbers;
};

// A step whose end is not known yet.
struct OpenStep {
  // The first element after the manoeuvre, which also supplies the step's road name and numbers.
  RoadSheetSegmentInfo start;
  InstructionKind kind = INSTRUCTION_DEPARTURE;
  int lane = 0;
  int exits = 0;  // of a roundabout, so far
};

// Going from one ramp to another does not count as entering.
bool EntersRamp(const RoadSheetSegmentInfo& from, const RoadSheetSegmentInfo& to) {
  return from.road.ramp == RAMP_NONE && (to.road.ramp == RAMP_ACCESS || to.road.ramp == RAMP_EXIT);
}

// Empty names never match, so two unnamed roads are not taken for one.
bool ShareName(const SegmentDetails& a, const SegmentDetails& b) {
  return (!a.name.IsEmpty() && a.name == b.name) ||
         (!a.second_name.IsEmpty() && a.second_name == b.second_name);
}

String RoadName(const SegmentDetails& road) {
  if (road.second_name.IsEmpty()) return road.name;
  return road.name.IsEmpty() ? road.second_name : road.second_name + "/" + road.name;
}

// Roundabouts are tested first, so leaving one straight onto a ramp is
// INSTRUCTION_LEAVE_ROUNDABOUT.
InstructionKind KindBetween(const RoadSheetSegmentInfo& from, const RoadSheetSegmentInfo& to) {
  if (to.InRoundabout()) return INSTRUCTION_ROUNDABOUT;
  if (from.InRoundabout()) return INSTRUCTION_LEAVE_ROUNDABOUT;
  if (!EntersRamp(from, to)) return INSTRUCTION_TURN;
  return to.road.ramp == RAMP_ACCESS ? INSTRUCTION_ACCESS_ROAD : INSTRUCTION_EXIT;
}

// A ramp always lies to one side, and neither a ramp nor a roundabout turns round by its angle.
TurnDirection DirectionOfTurn(double degrees, InstructionKind kind) {
  const bool ramp = kind == INSTRUCTION_ACCESS_ROAD || kind == INSTRUCTION_EXIT;
  // A ramp at exactly 0 degrees counts as right and becomes TURN_SLIGHT_RIGHT.
  const bool right = degrees >= 0;
  const double size = std::abs(degrees);
  if (size <= STRAIGHT_ON_DEGREES && !ramp) return TURN_STRAIGHT;
  if (size <= SLIGHT_TURN_DEGREES) return right ? TURN_SLIGHT_RIGHT : TURN_SLIGHT_LEFT;
  if (size <= PLAIN_TURN_DEGREES) return right ? TURN_RIGHT : TURN_LEFT;
  // At 160 degrees a plain turn is TURN_U, while a ramp falls through to TURN_SHARP_RIGHT.
  if (size > SHARP_TURN_DEGREES && !ramp && kind != INSTRUCTION_ROUNDABOUT) return TURN_U;
  return right ? TURN_SHARP_RIGHT : TURN_SHARP_LEFT;
}

// One build of a sheet.
class StepMaker {
 public:
  // Keeps references into the map and the route, so both must outlive it.
  StepMaker(const RouteOptions& options, const ObjectRef<CMapDatabase>& map,
            const CRouteResult& route, int32_t first_element)
      : notes_(map->GetRoadNetwork().GetAnnotationTable()),
        accessor_(map),
        junctions_(map, options.IsCar()),
        elements_(route.elements),
        first_element_(first_element) {}

  CRoadSheet BuildSteps(int max_steps) {
    CRoadSheet sheet;
    if (HasElement(first_element_)) AppendDrivenSteps(sheet, max_steps);
    // Starting and ending at the element count gives a step of zero length, whose "before" values
    // are the totals of the whole sheet.
    const ObjectRef<CRoadSheetStep> arrival = MeasuredStep(elements_.Count(), elements_.Count());
    arrival->instruction.kind = INSTRUCTION_ARRIVAL;
    sheet.Append(arrival);
    return sheet;
  }

 private:
  bool HasElement(int32_t index) const { return index >= 0 && index < elements_.Count(); }
  // Past the route's end nothing is left to drive.
  RouteElement ElementAt(int32_t index) const {
    return HasElement(index) ? elements_[index] : RouteElement();
  }

  void AppendDrivenSteps(CRoadSheet& sheet, int max_steps) {
    RoadSheetSegmentInfo previous = ReadInfo(first_element_, {});
    OpenStep step = {previous};
    // ALL_STEPS is -1, which no count equals, so it sets no limit. With a limit of 1 the loop
    // stops as the second step opens, and that step gets just its first element.
    while (HasElement(previous.index + 1) && sheet.Count() != max_steps) {
      const RoadSheetSegmentInfo current = ReadInfo(previous.index + 1, previous.numbers);
      if (const std::optional<OpenStep> next = StepOpenedBy(previous, current)) {
        sheet.Append(MakeStep(step, current.index));
        step = *next;
      }
      // Runs after the step may have changed, so the element that enters the roundabout counts and
      // the one that leaves it does not. Leaving at the end of the first element with a choice of
      // ways gives exit 1; passing one such element first gives exit 2.
      if (step.kind == INSTRUCTION_ROUNDABOUT && current.element.ways_on > 1) ++step.exits;
      previous = current;
    }
    step.exits = 0;  // the sheet ends before the roundabout is left
    sheet.Append(MakeStep(step, previous.index + 1));
  }

  RoadSheetSegmentInfo ReadInfo(int32_t index, const RoadNumbers& in_force) {
    const RouteElement& element = elements_[index];
    // A sign that begins here replaces the one in force, even if that one's stretch has not ended.
    return {index, element, accessor_.GetSegmentDetails(element.segment),
            FindRoadNumbers(index).value_or(in_force.Cover(index) ? in_force : RoadNumbers())};
  }

  // The first sign at the element whose whole list of segments the route follows.
  std::optional<RoadNumbers> FindRoadNumbers(int32_t index) const {
    const std::span<const RouteElement> ahead = elements_.Span().subspan(index);
    const int32_t segment = ahead.front().segment;
    // Without a note for the segment the search starts at the end and the loop is skipped.
    // Otherwise it reads on from the first note until the kind or the first segment differs.
    for (int32_t note = notes_.Find(ANNOTATION_ROAD_NUMBERS, segment).value_or(notes_.Count());
         note < notes_.Count(); ++note) {
      const RoadAnnotation sign = notes_.ReadRecord(note);
      if (sign.kind != ANNOTATION_ROAD_NUMBERS || sign.segments[0] != segment) break;
      const auto left = std::ranges::mismatch(sign.segments, ahead, {}, {}, &RouteElement::segment);
      // The sign's list must be used up. Segments 7, 8, 9 fail against a route of 7, 8, 12, and
      // also against one that ends after 8.
      if (left.in1 != sign.segments.end()) continue;
      return RoadNumbers{
          {index, sign.segments.Count()},
          String(reinterpret_cast<const char*>(sign.text.Data()), sign.text.Count())};
    }
    return std::nullopt;
  }

  std::optional<OpenStep> StepOpenedBy(const RoadSheetSegmentInfo& from,
                                       const RoadSheetSegmentInfo& to) {
    // Forks go first, so the lane is announced even where the route stays on the same road.
    if (const auto fork = junctions_.FindFork(from.element.segment, to.element.segment)) {
      return OpenStep{to, fork->branch_count == 2 ? INSTRUCTION_FORK2 : INSTRUCTION_FORK3,
                      fork->lane};
    }
    if (IsSameRoad(from, to)) return std::nullopt;
    return OpenStep{to, KindBetween(from, to)};
  }

  bool IsSameRoad(const RoadSheetSegmentInfo& from, const RoadSheetSegmentInfo& to) {
    // A roundabout is one step however its elements differ, and entering or leaving it opens a new
    // one even where there is no other way on.
    if (from.InRoundabout() || to.InRoundabout()) return from.InRoundabout() && to.InRoundabout();
    // With a single way on there is nothing to choose, even if the road's importance changes.
    if (from.element.ways_on == 1) return true;
    if (EntersRamp(from, to) || from.road.importance != to.road.importance) return false;
    if (from.element.ways_on == 2 && from.road.form == FORM_BEFORE_MERGE &&
        to.road.form == FORM_AFTER_MERGE && ShareName(from.road, to.road)) {
      return true;
    }
    // When no segment plainly continues the road, the empty optional equals no segment and a step
    // is opened.
    return junctions_.ContinuationOf(from.element.segment) == to.element.segment;
  }

  // A step over the elements from `first` up to `end`, with its times and distances.
  ObjectRef<CRoadSheetStep> MeasuredStep(int32_t first, int32_t end) const {
    const RouteElement at_departure = ElementAt(first_element_);
    const RouteElement at_first = ElementAt(first);
    const RouteElement at_end = ElementAt(end);
    const auto step = MakeRef<CRoadSheetStep>();
    step->first_element = first;
    step->element_count = end - first;
    step->seconds = RoundToSeconds(at_first.time - at_end.time);
    step->metres = RoundTenth(at_first.distance - at_end.distance);
    step->seconds_before = RoundToSeconds(at_departure.time - at_first.time);
    step->metres_before = RoundTenth(at_departure.distance - at_first.distance);
    return step;
  }

  ObjectRef<CRoadSheetStep> MakeStep(const OpenStep& open, int32_t end) {
    const ObjectRef<CRoadSheetStep> step = MeasuredStep(open.start.index, end);
    step->road_name = RoadName(open.start.road);
    // The default instruction already is a departure. Going on would look up the element before
    // the step, which a route's first element lacks.
    if (open.kind == INSTRUCTION_DEPARTURE) return step;

    // Must be set before MakeInstruction, which uses it to find the road after the roundabout.
    if (open.kind == INSTRUCTION_ROUNDABOUT) step->roundabout_element_count = step->element_count;
    step->instruction = MakeInstruction(open, step->roundabout_element_count);
    const SplitText numbers = SplitAtChar(open.start.numbers.text, ';');
    step->road_number_stretch = open.start.numbers.stretch;
    step->first_road_number = numbers.before;
    step->second_road_number = numbers.after;
    return step;
  }

  CInstruction MakeInstruction(const OpenStep& open, int32_t roundabout_element_count) {
    return {open.kind, DirectionOf(open, roundabout_element_count), open.exits};
  }

  TurnDirection DirectionOf(const OpenStep& open, int32_t roundabout_element_count) {
    if (open.kind == INSTRUCTION_FORK2 || open.kind == INSTRUCTION_FORK3) {
      // Lanes count from the left: 0 and 1 at a fork of two are left and right; 0, 1 and 2 at a
      // fork of three are left, middle and right.
      if (open.lane == 0) return TURN_SLIGHT_LEFT;
      return open.kind == INSTRUCTION_FORK3 && open.lane == 1 ? TURN_STRAIGHT : TURN_SLIGHT_RIGHT;
    }
    // For anything but a roundabout the count is 0, and this is the step's own first element.
    const int32_t index_after = open.start.index + roundabout_element_count;
    // The route ends inside the roundabout, so there is no road to measure the turn to.
    if (!HasElement(index_after)) return TURN_NONE;
    const int32_t before = elements_[open.start.index - 1].segment;
    const int32_t after = elements_[index_after].segment;
    // Ids are signed by direction, so the negated id is the same segment driven back.
    // DirectionOfTurn never reports a U-turn for a roundabout.
    if (open.kind == INSTRUCTION_ROUNDABOUT && after == -before) return TURN_U;
    return DirectionOfTurn(junctions_.TurnAngle(before, after), open.kind);
  }

  const CRoadAnnotationTable& notes_;
  RoadAccessor accessor_;
  JunctionReader junctions_;
  const CVector<RouteElement>& elements_;
  int32_t first_element_;
};

}  // namespace

CRoadSheet CRoadSheetBuilder::Build(const RouteOptions& options, const ObjectRef<CMapDatabase>& map,
                                    const CRouteResult& route, int32_t first_element,
                                    int max_steps) {
  return StepMaker(options, map, route, first_element).BuildSteps(max_steps);
}

SplitText SplitAtChar(const String& text, char separator) {
  const int at = StrFindChar(text, separator);
  if (at < 0) return {text, {}};
  // Later separators stay in the second part: "a;b;c" gives "a" and "b;c".
  return {String(text.View().substr(0, at)), String(text.View().substr(at + 1))};
}

}  // namespace tarnwick
