#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "mapdb/roads/road_network.h"

namespace tarnwick {

// Signed segment ids in driving order.
using SegmentChain = std::vector<int32_t>;

// Writes the aliases and turn lists that forbid exactly these chains of two or more segments, which
// may overlap. The network has its rings and no aliases or turn lists yet.
void WriteTurnBans(const std::set<SegmentChain>& bans, CRoadNetwork& network);

}  // namespace tarnwick
