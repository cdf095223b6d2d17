// Places on the road network, as plain values. A default-constructed one is "cleared".
#pragma once

#include <cstdint>

#include "foundation/core/geometry.h"

namespace tarnwick {

// A point of a segment. Index and distance count in the direction of travel.
struct RoadLocation {
  friend bool operator==(const RoadLocation&, const RoadLocation&) = default;

  int32_t segment = 1;      // signed id
  int32_t shape_index = 0;  // the point lies between this shape point and the next
  Point point;
  int32_t distance = 0;  // from the segment's start, in map units
};

struct NetworkPosition {
  Point GetPoint() const { return location.point; }

  friend bool operator==(const NetworkPosition&, const NetworkPosition&) = default;

  // At the node where the segment starts: a route may then use any road of that node.
  bool at_node = false;
  RoadLocation location;
};

}  // namespace tarnwick
