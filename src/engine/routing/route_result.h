#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "mapdb/roads/network_position.h"

namespace tarnwick {

// One segment of a route. The first counts from the departure on, the last up to the arrival.
struct RouteElement {
  friend bool operator==(const RouteElement&, const RouteElement&) = default;

  int32_t segment = 0;   // signed id, never an alias
  int32_t distance = 0;  // from the element's start to the arrival, in map units
  int32_t time = 0;      // likewise, in hundredths of a second
  // The other roads at the node where the element ends, and how many of them the vehicle may enter
  // by their codes.
  uint8_t other_roads = 0;
  uint8_t ways_on = 0;
};

// A calculated route; it never changes afterwards. A departure or arrival that is not at a node is
// described in the direction of travel, so its segment is that of the first or last element.
class CRouteResult : public CObject {
 public:
  NetworkPosition departure;
  NetworkPosition arrival;
  CVector<RouteElement> elements;  // from the departure on
};

// Consecutive elements of a route.
struct RouteStretch {
  friend bool operator==(RouteStretch, RouteStretch) = default;

  int32_t first = 0;
  int32_t count = 0;
};

using CRouteStretchArray = CVector<RouteStretch>;

}  // namespace tarnwick
