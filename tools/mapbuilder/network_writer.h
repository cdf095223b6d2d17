#pragma once

#include "mapbuilder/road_plan.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {

// Fills an empty network: segments, rings, banned turns and annotations.
void WriteNetwork(const MapSource& source, const RoadPlan& plan, CRoadNetwork& network);

}  // namespace tarnwick
