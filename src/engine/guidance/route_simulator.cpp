#include "engine/guidance/route_simulator.h"

#include <utility>

#include "engine/geometry/angles.h"
#include "engine/geometry/shape.h"
#include "engine/guidance/element_cuts.h"
#include "engine/preferences/preferences.h"
#include "engine/routing/speed_profile.h"

namespace tarnwick {
namespace {

constexpr int64_t UNIT_MILLISECONDS_AT_ONE_KMH = UNIT_TIME_AT_ONE_KMH * 10;

int32_t Interpolate(int32_t from, int32_t to, int64_t part, int64_t whole) {
  return static_cast<int32_t>(from + (int64_t{to} - from) * part / whole);
}

// A departure or an arrival on a shape point would repeat that point, and a piece without length
// has no bearing: the vehicle would set out heading north, against the route's roads.
CPairArray WithoutRepeats(const CPairArray& points) {
  CPairArray kept;
  for (const Point point : points) {
    if (kept.IsEmpty() || kept.Last() != point) kept.Append(point);
  }
  return kept;
}

}  // namespace

void CSimSpeedTable::SetOptions(const RouteOptions& options) {
  const CSpeedProfile profile(options);
  for (int road_class = 0; road_class < ROAD_CLASS_COUNT; ++road_class) {
    kmh_[RoadClassImportance(road_class)] = std::max(profile.Speed(road_class), 1);
  }
}

int64_t CSimSpeedTable::TimeFor(int32_t distance, int importance) const {
  return distance * UNIT_MILLISECONDS_AT_ONE_KMH / kmh_[importance];
}

int32_t CSimSpeedTable::Speed(int importance) const {
  return kmh_[importance] * 100 / UNIT_TIME_AT_ONE_KMH;
}

void CRouteSimulator::SetRoute(const ObjectRef<CMapDatabase>& map,
                               const ObjectRef<CRouteResult>& route) {
  roads_.SetMap(map);
  route_ = route;
  position_ = route->departure.GetPoint();
  at_arrival_ = false;
  lap_ = 0;
  EnterElement(0);
}

VehicleState CRouteSimulator::Advance(uint32_t milliseconds) {
  speeds_.SetOptions(CurrentRouteOptions());
  int64_t left = milliseconds;
  if (left > 0 && std::exchange(at_arrival_, false)) {
    EnterElement(0);
    ++lap_;
  }
  while (left > 0) {
    const Point next = points_[piece_ + 1];
    const int64_t needed = speeds_.TimeFor(PointDistance(position_, next), importance_);
    if (left < needed) {
      position_ = {Interpolate(position_.x, next.x, left, needed),
                   Interpolate(position_.y, next.y, left, needed)};
      break;
    }
    left -= needed;
    if (piece_ + 2 < points_.Count()) {
      position_ = points_[++piece_];
    } else if (element_ + 1 < route_->elements.Count()) {
      EnterElement(element_ + 1);
    } else {
      // A lap ends at the arrival, where guidance must see the vehicle once, however short the last
      // element. The rest of the time is not driven.
      position_ = next;
      at_arrival_ = true;
      break;
    }
  }
  const Point from = points_[piece_];
  const Point to = points_[piece_ + 1];
  return {position_, from == to ? standing_course_ : Bearing(from, to),
          static_cast<double>(speeds_.Speed(importance_))};
}

CPairArray CRouteSimulator::ElementPoints(int32_t element) {
  CPairArray points = roads_.GetSegmentPoints(route_->elements[element].segment);
  // A segment of a cut-out map may have no shape.
  if (points.IsEmpty()) return {position_, position_};
  const auto [start, end] = CutsOfElement(*route_, element);
  if (end) points = CopyPointsAndAppend(points, end->shape_index, end->point);
  if (start) points = CopyPointsWithStart(points, start->shape_index, start->point);
  points = WithoutRepeats(points);
  if (points.Count() == 1) points.Append(points[0]);
  return points;
}

void CRouteSimulator::EnterElement(int32_t element) {
  element_ = element;
  points_ = ElementPoints(element);
  importance_ = roads_.ClassImportance(route_->elements[element].segment);
  piece_ = 0;
  position_ = points_[0];
  standing_course_ = StandingCourse(element);
}

// An element without length, such as that of a route whose departure is its arrival, has only its
// road to tell which way the vehicle faces.
double CRouteSimulator::StandingCourse(int32_t element) {
  if (points_[0] != points_[1]) return 0;
  const CPairArray shape = roads_.GetSegmentPoints(route_->elements[element].segment);
  const auto [start, end] = CutsOfElement(*route_, element);
  const int32_t index = start ? start->shape_index : end ? end->shape_index : 0;
  if (index < 0 || index + 1 >= shape.Count()) return 0;
  return Bearing(shape[index], shape[index + 1]);
}

}  // namespace tarnwick
