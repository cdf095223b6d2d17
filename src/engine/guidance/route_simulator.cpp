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
    const Point next = path_.points[piece_ + 1];
    const int64_t needed = speeds_.TimeFor(PointDistance(position_, next), importance_);
    if (left < needed) {
      position_ = {Interpolate(position_.x, next.x, left, needed),
                   Interpolate(position_.y, next.y, left, needed)};
      break;
    }
    left -= needed;
    if (piece_ + 2 < path_.points.Count()) {
      position_ = path_.points[++piece_];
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
  return {position_, path_.courses[piece_], static_cast<double>(speeds_.Speed(importance_))};
}

CRouteSimulator::ElementPath CRouteSimulator::ElementPoints(int32_t element) {
  const CPairArray shape = roads_.GetSegmentPoints(route_->elements[element].segment);
  // A segment of a cut-out map may have no shape.
  if (shape.IsEmpty()) return {{position_, position_}, {0}};
  const auto [start, end] = CutsOfElement(*route_, element);
  CPairArray cut = shape;
  if (end) cut = CopyPointsAndAppend(cut, end->shape_index, end->point);
  if (start) cut = CopyPointsWithStart(cut, start->shape_index, start->point);
  // Piece i of the cut points lies on piece i + first of the road. A departure or an arrival is
  // rounded to the unit, so that the piece it cuts off may be a unit long and point anywhere: the
  // vehicle takes the road's own course there, which is the one that the matcher compares.
  const int32_t first = start ? start->shape_index : 0;
  const auto course = [&](int piece) {
    const int64_t road_piece = int64_t{first} + piece;
    if (road_piece >= 0 && road_piece + 1 < shape.Count()) {
      const Point from = shape[static_cast<int>(road_piece)];
      const Point to = shape[static_cast<int>(road_piece) + 1];
      if (from != to) return Bearing(from, to);
    }
    return piece + 1 < cut.Count() ? Bearing(cut[piece], cut[piece + 1]) : 0;
  };
  // A departure or an arrival on a shape point repeats that point; such a piece is dropped, since
  // it has no course of its own. An element of no length keeps the course of its road.
  ElementPath path{{cut[0]}, {}};
  for (int piece = 0; piece + 1 < cut.Count(); ++piece) {
    if (cut[piece + 1] == path.points.Last()) continue;
    path.points.Append(cut[piece + 1]);
    path.courses.Append(course(piece));
  }
  if (path.points.Count() == 1) {
    path.points.Append(cut[0]);
    path.courses.Append(course(0));
  }
  return path;
}

void CRouteSimulator::EnterElement(int32_t element) {
  element_ = element;
  path_ = ElementPoints(element);
  importance_ = roads_.ClassImportance(route_->elements[element].segment);
  piece_ = 0;
  position_ = path_.points[0];
}

}  // namespace tarnwick
