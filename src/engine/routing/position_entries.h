// A position as the directed segments on which a route can end or begin there.
#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "mapdb/roads/network_position.h"

namespace tarnwick {

class CMapDatabase;
class CRoadNetwork;

struct PositionEntry {
  int32_t id = 0;        // signed segment id
  int32_t distance = 0;  // of the position from that id's start, at most the segment's length
};

using PositionEntryList = CVector<PositionEntry>;

// The ways of reaching the position; for a car, those that it may drive.
PositionEntryList ArrivalEntries(const CRoadNetwork& roads, const NetworkPosition& position,
                                 bool car);
// The ways of leaving the position, whether or not they can be driven.
PositionEntryList DepartureEntries(const CRoadNetwork& roads, const NetworkPosition& position);
// The one way on for a vehicle that is already moving along the location's segment.
PositionEntry EntryAhead(const CRoadNetwork& roads, const RoadLocation& location);

// Whether an arrival lies on the departure's directed segment, behind it.
bool LiesBehind(const PositionEntryList& arrival, PositionEntry departure);
// The ids and aliases by which a route can go on at the end of a signed segment id.
CIntArray WaysOnFrom(const CRoadNetwork& roads, int32_t id, bool car);

// Whether the vehicle of the preferences can arrive at the position in any direction.
bool PositionHasEntries(const CMapDatabase& map, const NetworkPosition& position);

}  // namespace tarnwick
