#pragma once

#include "engine/guidance/piece_match.h"
#include "engine/guidance/route_index.h"

namespace tarnwick {

// Finds the road that a vehicle is driving along, among all roads of the map.
class CRoadMatcher : public CObject {
 public:
  // Nothing within 10 m of a road's end, where the next road cannot be told yet, neither for the
  // fix nor for the point of the road on which it places the vehicle. A car is matched only in a
  // direction in which it may drive, or in which the route that it follows, if any, drives: a route
  // planned on foot, which the demonstration drives with a car's options, may walk a one-way street
  // against its direction or a road closed to cars. Without a heading, for a vehicle whose course
  // tells nothing, each road in either direction in which it may be driven.
  std::optional<RoadMatch> FindNearestRoad(const ObjectRef<CMapDatabase>& map, Point position,
                                           bool car, std::optional<double> heading,
                                           const CRouteIndex* route = nullptr);

 private:
  bool IsNearJunction(const CMapDatabase& map, Point position);

  CSegmentSearch junction_search_;
  PieceMatcher pieces_;
};

}  // namespace tarnwick
