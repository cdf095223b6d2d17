/*
 * Each update turns the vehicle's place on the route into distances, a remaining time, road labels
 * and, when one is due, a prompt for the current step. Attach comes first and SetStep next, since
 * an update without an open document, a route and a step is dropped. Distances ahead are
 * differences between distances to the arrival, which each route element carries for its own
 * start. Values are stored before the broadcast that announces them, so a listener can read them
 * at once.
 */
#include "engine/guidance/guidance_model.h"

#include <algorithm>

#include "engine/guidance/element_cuts.h"
#include "engine/preferences/preferences.h"
#include "engine/road_sheet/road_sheet_builder.h"
#include "engine/rounding.h"
#include "mapdb/map_database.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

// Slower vehicles are timed as if they drove this many tenths of a metre per second.
constexpr int32_t MIN_TIMING_SPEED = 80;

// In seconds before the manoeuvre. The early prompt's window opens that much sooner.
constexpr int64_t FINAL_PROMPT_TIME = 4;
constexpr int64_t EARLY_PROMPT_TIME = 14;
constexpr int64_t EARLY_WINDOW = 4;
constexpr int64_t EARLY_WINDOW_ON_FAST_ROADS = 20;

// Picks the roads that get the longer early window. The test on the form relies on the order of
// the form values: a roundabout, and whatever is numbered after it, is not fast however important
// the road.
bool IsFastRoad(const SegmentDetails& road) {
  constexpr int MAIN_ROAD_IMPORTANCE = RoadClassImportance(1);
  return road.importance >= MAIN_ROAD_IMPORTANCE && road.form < ROAD_FORM_ROUNDABOUT;
}

String RoadName(const SegmentDetails& road) {
  if (road.name.IsEmpty() || road.second_name.IsEmpty()) return road.name + road.second_name;
  return road.name + "/" + road.second_name;
}

// Of the destinations on a sign, only the first has room.
String SignLabel(const CRoadSheetStep& step) {
  // With A1 and B2|C3 the label is A1 B2; the first text is never split.
  if (step.second_road_number.IsEmpty()) return step.first_road_number;
  return step.first_road_number + " " + SplitAtChar(step.second_road_number, '|').before;
}

// The arrival step begins after the last element.
int32_t DistanceToArrival(const CRouteResult& route, int32_t element) {
  return element < route.elements.Count() ? route.elements[element].distance : 0;
}

}  // namespace

void CGuidanceModel::Attach(const ObjectRef<CMapDocument>& document) {
  document_ = document;
  roads_.SetMap(document->GetMapDatabase());
  step_ = nullptr;
  prompt_stage_ = PromptStage::FINAL_GIVEN;
  status_ = GUIDANCE_GPS_UNRELIABLE;
}

void CGuidanceModel::Detach() {
  document_ = nullptr;
  roads_ = {};
  RemoveAll();
}

void CGuidanceModel::SetStep(const ObjectRef<CRoadSheetStep>& step) {
  step_ = step;
  // Every new route comes with a new step, so these are the speeds that its times were made with.
  speeds_.SetOptions(CurrentRouteOptions());
  // This arms both prompts again, so setting the same step twice could repeat prompts already
  // given.
  prompt_stage_ = PromptStage::NONE_GIVEN;
  prompt_ = {step->instruction, 0};
  current_road_name_ = {};
  next_road_label_ = {};
}

void CGuidanceModel::SetStatus(GuidanceStatus status) {
  if (status == status_) return;
  status_ = status;
  Broadcast(GUIDANCE_STATUS_CHANGED);
}

void CGuidanceModel::Update(const GuidanceMatch& match, int32_t speed) {
  if (!document_ || !document_->IsOpen() || !step_) return;
  const ObjectRef<CRouteResult> route = document_->GetRoute();
  if (!route || !match.HasElement() || match.element >= route->elements.Count()) return;

  // SetStatus is bypassed here, so listeners learn of the change to guiding from GUIDANCE_CHANGED
  // below, not from GUIDANCE_STATUS_CHANGED.
  status_ = GUIDANCE_GUIDING;
  Measure(*route, match);
  const SegmentDetails road = roads_.GetSegmentDetails(route->elements[match.element].segment);
  current_road_name_ = RoadName(road);
  next_road_label_ = metres_to_signs_ == NO_DISTANCE ? String() : SignLabel(*step_);
  CheckPrompt(speed, road);
  Broadcast(GUIDANCE_CHANGED);
}

void CGuidanceModel::Measure(const CRouteResult& route, const GuidanceMatch& match) {
  const RouteElement& element = route.elements[match.element];
  const std::optional<RoadLocation> start = CutsOfElement(route, match.element).start;
  // A route can start partway along its element: at 700 with a start cut at 500, only 200 units
  // were travelled.
  const int32_t travelled = match.location.distance - (start ? start->distance : 0);
  const int32_t remaining = element.distance - travelled;

  // Stored lengths are whole metres, so the end of a shape can lie a little beyond them.
  remaining_metres_ = RoundTenth(std::max(remaining, 0));
  // With 3800 units left and 3000 left from the step's first element, the manoeuvre is 80 m ahead.
  metres_to_manoeuvre_ =
      RoundTenth(std::max(remaining - DistanceToArrival(route, step_->first_element), 0));

  const RouteStretch signs = step_->road_number_stretch;
  const int32_t to_signs = remaining - DistanceToArrival(route, signs.first);
  metres_to_signs_ = signs.count > 0 && to_signs >= 0 ? RoundTenth(to_signs) : NO_DISTANCE;

  const CRoadNetwork& network = document_->GetMapDatabase()->GetRoadNetwork();
  const int32_t spent =
      speeds_.TravelTime(travelled, network.ReadSegment(element.segment).RoadClass());
  remaining_seconds_ = RoundToSeconds(std::max(element.time - spent, 0));
}

void CGuidanceModel::CheckPrompt(int32_t speed, const SegmentDetails& road) {
  // The floor on the speed also prevents a division by zero. A standing vehicle 39 m away gets 390
  // / 80 = 4 seconds, which is due for the final prompt; at 40 m it gets 5, which is not.
  const int64_t seconds =
      int64_t{metres_to_manoeuvre_} * MAP_UNITS_PER_METRE / std::max(speed, MIN_TIMING_SPEED);
  const int64_t window = IsFastRoad(road) ? EARLY_WINDOW_ON_FAST_ROADS : EARLY_WINDOW;
  // Updates can jump over the window, say from 20 seconds to 12 on a minor road. The final prompt
  // then still comes, without an early one before it.
  if (prompt_stage_ == PromptStage::NONE_GIVEN && seconds >= EARLY_PROMPT_TIME &&
      seconds <= EARLY_PROMPT_TIME + window) {
    GivePrompt(metres_to_manoeuvre_, PromptStage::EARLY_GIVEN);
  } else if (prompt_stage_ != PromptStage::FINAL_GIVEN && seconds <= FINAL_PROMPT_TIME) {
    GivePrompt(0, PromptStage::FINAL_GIVEN);
  }
}

void CGuidanceModel::GivePrompt(int32_t metres, PromptStage stage) {
  prompt_ = {step_->instruction, metres};
  prompt_stage_ = stage;
  Broadcast(GUIDANCE_PROMPT_DUE);
}

}  // namespace tarnwick
