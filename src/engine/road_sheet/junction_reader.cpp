#include "engine/road_sheet/junction_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/geometry/angles.h"
#include "mapdb/map_database.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

// How far from a junction a curve still belongs to it, in map units.
constexpr int32_t CURVE_REACH = 200;
// A way on within the first angle continues the road. One within the second does so when it is
// straighter than every other by the third.
constexpr double STRAIGHT_DEGREES = 5;
constexpr double NEARLY_STRAIGHT_DEGREES = 30;
constexpr double CLEAR_LEAD_DEGREES = 30;

double FirstPieceBearing(const CPairArray& shape) {
  return shape.Count() < 2 ? 0 : Bearing(shape[0], shape[1]);
}

// The side to which the shape bends at an inner point: -1, 0 or 1.
int BendAt(const CPairArray& shape, int index) {
  return CompareValues<int64_t>(
      Cross64(shape[index] - shape[index - 1], shape[index + 1] - shape[index]), 0);
}

double BearingAfterCurve(const CPairArray& shape) {
  if (shape.Count() <= 2) return FirstPieceBearing(shape);
  int end = 1;  // of the last piece reached
  int64_t length = PointDistance(shape[0], shape[1]);
  while (end + 1 < shape.Count() && length < CURVE_REACH &&
         BendAt(shape, end) == BendAt(shape, 1)) {
    ++end;
    length += PointDistance(shape[end - 1], shape[end]);
  }
  return Bearing(shape[end - 1], shape[end]);
}

}  // namespace

JunctionReader::JunctionReader(const ObjectRef<CMapDatabase>& map, bool car)
    : roads_(map->GetRoadNetwork()), accessor_(map), car_(car) {}

double JunctionReader::TurnAngle(int32_t from, int32_t to) {
  return AngleBy(BearingAfterCurve, from, to);
}

double JunctionReader::PieceAngle(int32_t from, int32_t to) {
  return AngleBy(FirstPieceBearing, from, to);
}

double JunctionReader::AngleBy(double (*start_bearing)(const CPairArray&), int32_t from,
                               int32_t to) {
  const double before = start_bearing(DistinctPoints(-from)) + PI;
  return ToDegrees(TurnBetween(before, start_bearing(DistinctPoints(to))));
}

std::optional<int32_t> JunctionReader::ContinuationOf(int32_t segment) {
  const CIntArray noted = Annotated(ANNOTATION_CONTINUATION, segment);
  if (noted.Count() == 2) return noted[1];
  if (car_ && !roads_.ReadSegment(segment).CanBeLeft()) return std::nullopt;

  std::optional<int32_t> straightest;
  double smallest = std::numeric_limits<double>::infinity();
  double second = smallest;
  for (const int32_t member : roads_.NodeRing(-segment)) {
    if (accessor_.ClassImportance(member) != accessor_.ClassImportance(segment)) continue;
    if (car_ && !roads_.ReadSegment(member).CanBeEntered()) continue;
    double angle = std::abs(PieceAngle(segment, member));
    if (angle < smallest) {
      straightest = member;
      std::swap(angle, smallest);
    }
    second = std::min(second, angle);
  }
  const bool stands_out =
      smallest <= NEARLY_STRAIGHT_DEGREES && second - smallest >= CLEAR_LEAD_DEGREES;
  return smallest <= STRAIGHT_DEGREES || stands_out ? straightest : std::nullopt;
}

std::optional<ForkLane> JunctionReader::FindFork(int32_t from, int32_t to) {
  CIntArray branches = Annotated(ANNOTATION_FORK, from);
  if (!branches.IsEmpty()) branches.RemoveAt(0);
  const int count = branches.Count();
  if ((count != 2 && count != 3) || !branches.Contains(to)) return std::nullopt;

  const auto place = [&](int32_t branch) { return std::pair(PieceAngle(from, branch), branch); };
  const auto taken = place(to);
  const auto further_left = [&](int32_t branch) { return place(branch) < taken; };
  return ForkLane{count, static_cast<int>(std::ranges::count_if(branches, further_left))};
}

// A piece without length has no direction.
CPairArray JunctionReader::DistinctPoints(int32_t segment) {
  CPairArray shape = accessor_.GetSegmentPoints(segment);
  shape.Resize(static_cast<int>(std::unique(shape.begin(), shape.end()) - shape.begin()));
  return shape;
}

// The list of the first note of a kind that begins with the segment; empty when there is none.
CIntArray JunctionReader::Annotated(uint16_t kind, int32_t segment) const {
  const CRoadAnnotationTable& notes = roads_.GetAnnotationTable();
  const std::optional<int32_t> index = notes.Find(kind, segment);
  return index ? notes.GetSegments(*index) : CIntArray();
}

}  // namespace tarnwick
