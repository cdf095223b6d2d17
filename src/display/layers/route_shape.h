#pragma once

#include "engine/routing/route_result.h"
#include "mapdb/roads/road_accessor.h"

namespace tarnwick {

// A piece of a route in map units, and the elements on which it lies.
struct RouteLine {
  CPairArray points;
  RouteStretch elements;
};

// Reads where a route runs. The route must outlive it.
class RouteShape {
 public:
  RouteShape(const ObjectRef<CMapDatabase>& map, const CRouteResult& route)
      : roads_(map), route_(route) {}

  int Count() const { return route_.elements.Count(); }
  int ImportanceOf(int element) const {
    return roads_.ClassImportance(route_.elements[element].segment);
  }
  // In the direction of travel, and no further than from the departure to the arrival.
  CPairArray PointsOf(int element);
  // A stretch that starts within the route, with up to `extension` map units before and after it.
  RouteLine LineAround(RouteStretch stretch, int32_t extension);

 private:
  // Appends up to `length` of the route from one end of an element on, backwards for a step of -1.
  // Returns the element after the last one touched.
  int Follow(int element, int step, int32_t length, CPairArray& points);

  RoadAccessor roads_;
  const CRouteResult& route_;
};

}  // namespace tarnwick
