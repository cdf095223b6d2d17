#pragma once

#include <cstdint>
#include <optional>

#include "engine/routing/route_result.h"

namespace tarnwick {

// Where a route joins and leaves the segment of one of its elements; nothing for at its node.
struct ElementCuts {
  std::optional<RoadLocation> start;
  std::optional<RoadLocation> end;
};

inline ElementCuts CutsOfElement(const CRouteResult& route, int32_t element) {
  ElementCuts cuts;
  if (element == 0 && !route.departure.at_node) cuts.start = route.departure.location;
  if (element == route.elements.Count() - 1 && !route.arrival.at_node) {
    cuts.end = route.arrival.location;
  }
  return cuts;
}

}  // namespace tarnwick
