#pragma once

#include <cstdint>

#include "mapdb/roads/network_position.h"

namespace tarnwick {

enum MatchState : int { MATCH_NOT_ON_ROAD, MATCH_NO_PATH, MATCH_ON_ROUTE };

// Where guidance last placed the vehicle.
struct GuidanceMatch {
  static constexpr int32_t NO_ELEMENT = -1;

  bool HasElement() const { return element != NO_ELEMENT; }

  MatchState state = MATCH_NOT_ON_ROAD;
  int32_t element = NO_ELEMENT;  // of the document's route
  RoadLocation location;
  double bearing = 0;  // of the road, in the direction of travel
};

}  // namespace tarnwick
