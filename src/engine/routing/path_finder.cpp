/*
 * Picks the cheapest way to join the tree, follows it to the arrival and turns the ids into route
 * elements. ChooseStart prices the candidates through chains_, which also caches the links that
 * AppendChain then lists. Find lays the result out as whole segments, and TrimAndTotal cuts both
 * ends to the positions and changes lengths into remaining distance and time.
 */
#include "engine/routing/path_finder.h"

#include <algorithm>

#include "foundation/core/math.h"
#include "mapdb/map_database.h"
#include "mapdb/roads/road_accessor.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

bool AtSameNode(const CRoadNetwork& roads, const NetworkPosition& a, const NetworkPosition& b) {
  const int32_t own = a.location.segment;
  const int32_t other = b.location.segment;
  return a.at_node && b.at_node && (own == other || roads.NodeRing(own).Contains(other));
}

}  // namespace

CPathFinder::CPathFinder(const ObjectRef<CMapDatabase>& map, const RouteOptions& options,
                         CNodeStateStore& tree, const NetworkPosition& arrival, bool tree_from_file)
    : map_(map),
      roads_(map->GetRoadNetwork()),
      car_(options.IsCar()),
      costs_(options),
      speeds_(options),
      arrival_(arrival),
      arrival_entries_(ArrivalEntries(roads_, arrival, car_)),
      chains_(roads_, costs_, tree, arrival_entries_, car_, tree_from_file) {}

ObjectRef<CRouteResult> CPathFinder::FindFromPosition(const NetworkPosition& departure) {
  if (AtSameNode(roads_, departure, arrival_)) return StandStill(departure.location);
  return Find(departure, DepartureEntries(roads_, departure));
}

// The tree knows only ways that leave the node and come back. The ends are given on the segment, so
// that none of it counts as part of the route.
ObjectRef<CRouteResult> CPathFinder::StandStill(const RoadLocation& node) const {
  const auto route = MakeRef<CRouteResult>();
  route->departure = route->arrival = {.location = node};
  route->elements.Append(MakeElement(node.segment));
  TrimAndTotal(*route);
  return route;
}

ObjectRef<CRouteResult> CPathFinder::FindFromPoint(const RoadLocation& departure) {
  return Find({.location = departure}, {EntryAhead(roads_, departure)});
}

ObjectRef<CRouteResult> CPathFinder::Find(const NetworkPosition& departure,
                                          const PositionEntryList& entries) {
  const std::optional<Start> start = ChooseStart(entries);
  if (!start) return nullptr;
  CIntArray segments;
  if (start->lead_in) segments.Append(*start->lead_in);
  // CostOf has already cached this chain and found its cost, so at least one segment is appended,
  // on which segments[0] and Last() rely.
  chains_.AppendChain(start->chain, segments);

  const auto route = MakeRef<CRouteResult>();
  route->departure = Oriented(departure, segments[0]);
  route->arrival = Oriented(arrival_, segments.Last());
  route->elements.Reserve(segments.Count());
  for (const int32_t segment : segments) route->elements.Append(MakeElement(segment));
  TrimAndTotal(*route);
  return route;
}

// A chain's cost counts its first segment from the start, so the adjustment takes off the part
// before the departure: with 900 for the chain and 200 for that part, 700 remains.
std::optional<CPathFinder::Start> CPathFinder::ChooseStart(const PositionEntryList& entries) {
  std::optional<Start> best;
  const auto consider = [&](int32_t chain, int32_t adjustment, std::optional<int32_t> lead_in) {
    const std::optional<int64_t> cost = chains_.CostOf(chain);
    if (!cost || (best && *cost + adjustment >= best->cost)) return;
    best = {*cost + adjustment, chain, lead_in};
  };

  for (const PositionEntry entry : entries) {
    const SegmentAttributes segment = roads_.ReadSegment(entry.id);
    const int32_t spared = costs_.Cost(segment, entry.distance);
    // With the arrival at 100 and the departure at 300 of the same directed segment, subtracting
    // would price a drive backwards. The route instead pays for the rest of the segment and joins
    // the tree at one of the ways on from its end.
    if (LiesBehind(arrival_entries_, entry)) {
      const int32_t rest = costs_.Cost(segment, segment.Length() - entry.distance);
      for (const int32_t way : WaysOnFrom(roads_, entry.id, car_)) consider(way, rest, entry.id);
    } else {
      consider(entry.id, -spared, std::nullopt);
    }
    // Aliases have state bytes of their own, so their chains may differ from the plain id's and
    // are priced as well.
    for (const int32_t alias : roads_.FindAliases(entry.id)) consider(alias, -spared, std::nullopt);
  }
  return best;
}

// With the segment's whole length as its distance.
RouteElement CPathFinder::MakeElement(int32_t segment) const {
  const SegmentRecord own = roads_.ReadRecord(segment);
  const bool can_leave = own.AttributesOf(segment).CanBeLeft();
  int other_roads = 0;
  int ways_on = 0;
  const auto count = [&](int32_t member, const SegmentRecord& record) {
    ++other_roads;
    if (!car_ || (can_leave && record.AttributesOf(member).CanBeEntered())) ++ways_on;
  };
  roads_.WalkRing(-segment, own.NextAroundNode(-segment), count);
  return {.segment = segment,
          .distance = own.attributes.Length(),
          .other_roads = static_cast<uint8_t>(std::min(other_roads, UINT8_MAX)),
          .ways_on = static_cast<uint8_t>(std::min(ways_on, UINT8_MAX))};
}

// TrimAndTotal measures from the start of the location's segment, so a position given on the
// opposite direction is turned to the one that the route drives.
NetworkPosition CPathFinder::Oriented(const NetworkPosition& position, int32_t segment) const {
  if (position.at_node || position.location.segment != -segment) return position;
  return {.location = RoadAccessor(map_).ReversePosition(position.location)};
}

void CPathFinder::TrimAndTotal(CRouteResult& route) const {
  CVector<RouteElement>& elements = route.elements;
  // The arrival is cut before the departure, as both may cut the same element: with a length of
  // 500, arrival at 400 and departure at 150, it becomes 400 and then 250. The other way round,
  // the 400 would overwrite the departure's cut.
  if (!route.arrival.at_node) {
    elements.Last().distance = EntryAhead(roads_, route.arrival.location).distance;
  }
  if (!route.departure.at_node) {
    const int32_t skipped = EntryAhead(roads_, route.departure.location).distance;
    elements[0].distance = std::max(elements[0].distance - skipped, 0);
  }

  int64_t distance = 0;
  int64_t time = 0;
  // Running from the end gives each element the totals from its own start to the arrival: lengths
  // of 100, 200 and 50 become 350, 250 and 50. The time is taken before the element's own length
  // is overwritten.
  for (int index = elements.Count() - 1; index >= 0; --index) {
    RouteElement& element = elements[index];
    distance += element.distance;
    time += speeds_.TravelTime(element.distance, roads_.ReadSegment(element.segment).RoadClass());
    element.distance = ClampToInt32(distance);
    element.time = ClampToInt32(time);
  }
}

}  // namespace tarnwick
