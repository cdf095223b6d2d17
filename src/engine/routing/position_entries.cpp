/*
 * Converts a position into directed segments with a distance, at which a route can end or begin.
 * Arrivals are the basis, and departures are the unfiltered arrivals turned around.
 */
#include "engine/routing/position_entries.h"

#include <algorithm>

#include "engine/preferences/preferences.h"
#include "mapdb/map_database.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

// The distance is measured from the other end: 150 on a segment of 500 becomes 350 on the opposite
// id. Turning twice restores the entry.
PositionEntry TurnedAround(const CRoadNetwork& roads, PositionEntry entry) {
  return {-entry.id, roads.ReadSegment(entry.id).Length() - entry.distance};
}

CIntArray WithAliases(const CRoadNetwork& roads, int32_t id) {
  CIntArray ids = roads.FindAliases(id);
  ids.InsertAt(0, id);
  return ids;
}

}  // namespace

PositionEntryList ArrivalEntries(const CRoadNetwork& roads, const NetworkPosition& position,
                                 bool car) {
  PositionEntryList entries;
  const auto add = [&](PositionEntry entry) {
    if (!car || roads.ReadSegment(entry.id).IsDrivable()) entries.Append(entry);
  };
  if (position.at_node) {
    const int32_t own = position.location.segment;
    // Distance 0 on a segment that leaves the node turns into the full length of its opposite id,
    // which ends there.
    add(TurnedAround(roads, {own, 0}));
    for (const int32_t member : roads.NodeRing(own)) add(TurnedAround(roads, {member, 0}));
  } else {
    const PositionEntry along = EntryAhead(roads, position.location);
    add(along);
    add(TurnedAround(roads, along));
  }
  return entries;
}

PositionEntryList DepartureEntries(const CRoadNetwork& roads, const NetworkPosition& position) {
  // Asks for no car filter, because that would test the direction towards the position and not the
  // one that leaves it.
  PositionEntryList entries = ArrivalEntries(roads, position, /*car=*/false);
  for (PositionEntry& entry : entries) entry = TurnedAround(roads, entry);
  return entries;
}

PositionEntry EntryAhead(const CRoadNetwork& roads, const RoadLocation& location) {
  const int32_t length = roads.ReadSegment(location.segment).Length();
  return {location.segment, std::clamp(location.distance, 0, length)};
}

bool LiesBehind(const PositionEntryList& arrival, PositionEntry departure) {
  return std::ranges::any_of(arrival, [&](PositionEntry entry) {
    // Equal distances do not count as behind, so a departure exactly at the arrival need not drive
    // on to the segment's end.
    return entry.id == departure.id && entry.distance < departure.distance;
  });
}

CIntArray WaysOnFrom(const CRoadNetwork& roads, int32_t id, bool car) {
  CIntArray ways;
  for (const int32_t member : roads.NodeRing(-id)) {
    for (const int32_t way : WithAliases(roads, member)) {
      // The successors of the way must contain id, the same test that MayLeadInto makes for a car.
      if (!car || roads.GetSuccessors(way, /*forward=*/true).Contains(id)) ways.Append(way);
    }
  }
  return ways;
}

bool PositionHasEntries(const CMapDatabase& map, const NetworkPosition& position) {
  return !ArrivalEntries(map.GetRoadNetwork(), position, CurrentRouteOptions().IsCar()).IsEmpty();
}

}  // namespace tarnwick
