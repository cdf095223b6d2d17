/*
 * Makes a small road network from a seed, writes it into a CRoadNetwork, and works out best costs
 * and legality from its own tables, so that routes can be compared with an independent answer. Ids
 * are signed: the sign gives the direction along a segment, and 0 stands for no segment. MayGoOn
 * holds the rules for passing a node, and the stored turn lists, the search and the legality check
 * all rest on it. The picks share one generator, so an extra draw changes everything drawn after
 * it.
 */
#include "routing/random_network.h"

#include <queue>

namespace tarnwick {
namespace {

// 60 segments have 120 ends, over four to a node on average, which leaves real choices at the
// junctions.
constexpr int NODE_COUNT = 28;

int Sign(int id) { return id > 0 ? 1 : -1; }

}  // namespace

// The segments must be complete before the bans are drawn, because WaysInto looks through all of
// them.
RandomNetwork::RandomNetwork(unsigned seed) : random_(seed) {
  for (int i = 0; i < SEGMENT_COUNT; ++i) {
    // Some are too long for one step of the queue.
    const int metres = 1 + Pick(Pick(3) == 0 ? 30000 : 2000);
    // A braced list is evaluated from left to right, which fixes the order of the draws. Both
    // nodes may come out the same, giving a loop.
    Segment segment = {Pick(NODE_COUNT), Pick(NODE_COUNT), metres, Pick(ROAD_CLASS_COUNT)};
    for (const int side : {1, -1}) {
      if (Pick(6) == 0) segment.closed_directions.insert(side);
      if (Pick(15) == 0) segment.blocked_ends.insert(side);
    }
    segments_.push_back(segment);
  }
  const auto pick_way_into = [&](int id) {
    // Of(0) would read before the start of the vector, so 0 is caught first. An id that nothing
    // leads into gives 0 as well.
    const std::vector<int> ways = id == 0 ? std::vector<int>() : WaysInto(id);
    return ways.empty() ? 0 : ways[Pick(static_cast<int>(ways.size()))];
  };
  for (int i = 0; i < 25; ++i) {
    const int id = PickId();
    banned_turns_.insert({pick_way_into(id), id});
  }
  // Drawn backwards from the last id, so that both turns of the chain are allowed by themselves.
  // The map holds one chain per middle id, and a later draw replaces an earlier one.
  for (int i = 0; i < 50; ++i) {
    const int last = PickId();
    const int middle = pick_way_into(last);
    if (const int first = pick_way_into(middle)) banned_chains_[middle] = {first, last};
  }
}

std::vector<int> RandomNetwork::AllIds() {
  std::vector<int> ids;
  for (int id = -SEGMENT_COUNT; id <= SEGMENT_COUNT; ++id) {
    if (id != 0) ids.push_back(id);
  }
  return ids;
}

std::vector<int> RandomNetwork::WaysInto(int id) const {
  std::vector<int> ways = AllIds();
  // With 0 as the previous id no chain can match, since a stored first id is not 0. Chains
  // therefore don't show in these lists; WriteTurns adds them.
  std::erase_if(ways, [&](int way) { return !MayGoOn(0, way, id, true); });
  return ways;
}

bool RandomNetwork::MayDrive(int id, bool car) const {
  return !car || !Of(id).closed_directions.contains(Sign(id));
}

bool RandomNetwork::MayGoOn(int previous, int id, int next, bool car) const {
  // The end of a directed id is the start of its opposite. U-turns are refused on foot too, while
  // the rules below bind cars only.
  if (StartNode(-id) != StartNode(next) || next == -id) return false;
  if (!car) return true;
  const auto chain = banned_chains_.find(id);
  // Driven forwards, id is left at its last point, side -1, and next is entered at its first, side
  // 1; driven backwards, the sides swap.
  return MayDrive(id, car) && MayDrive(next, car) && !Of(id).blocked_ends.contains(-Sign(id)) &&
         !Of(next).blocked_ends.contains(Sign(next)) && !banned_turns_.contains({id, next}) &&
         (chain == banned_chains_.end() || chain->second != std::pair(previous, next));
}

void RandomNetwork::WriteTo(CRoadNetwork& roads) const {
  // Side 1 counts 1 and side -1 counts 2, so both together give 3.
  const auto code = [](const std::set<int>& sides) { return sides.count(1) + 2 * sides.count(-1); };
  for (const Segment& segment : segments_) {
    // Appending in the order of segments_ keeps the ids in step: segments_[0] is id 1.
    roads.AppendSegment(
        SegmentDescription{.road_class = segment.road_class,
                           .passage = static_cast<PassageCode>(code(segment.blocked_ends)),
                           .travel = static_cast<TravelCode>(code(segment.closed_directions)),
                           .length_metres = static_cast<uint16_t>(segment.metres)});
  }
  std::map<int, std::vector<int32_t>> rings;
  for (const int id : AllIds()) rings[StartNode(id)].push_back(id);
  for (const auto& [node, members] : rings) roads.LinkRing(members);
  WriteTurns(roads);
}

// Stores for each id the ids that may lead into it; a banned turn is simply absent. A banned chain
// needs an alias of its middle. Say 7, 3, 9 is banned and 4 also leads into 3: the list of 9 names
// the alias instead of 3, and the alias lists 4 but not 7. So 7 still reaches 3, but not 9 through
// it.
void RandomNetwork::WriteTurns(CRoadNetwork& roads) const {
  std::map<int, std::vector<int32_t>> lists;
  for (const int id : AllIds()) {
    lists[id] = WaysInto(id);
    // A stored U-turn, which no route may take and which must break no other.
    if (id % 5 == 0 && MayDrive(-id, true)) lists[id].push_back(-id);
  }
  std::map<int, int> alias_of;
  for (const auto& [middle, ends] : banned_chains_) {
    alias_of[middle] = roads.AppendAlias(middle);
    std::ranges::replace(lists[ends.second], middle, alias_of[middle]);
  }
  // A second pass, because a copied list must already hold the aliases put in by the first.
  for (const auto& [middle, ends] : banned_chains_) {
    std::vector<int32_t>& list = lists[alias_of[middle]] = lists[middle];
    const int first = ends.first;
    // The first id may itself stand in the list as an alias, so the resolved ids are compared.
    std::erase_if(list, [&](int id) { return roads.ResolveAlias(id) == first; });
  }
  for (auto& [id, list] : lists) {
    std::ranges::sort(list);
    roads.StoreTurns(id, list);
  }
}

NetworkPosition RandomNetwork::PickPositionOn(int id) {
  if (Pick(6) == 0) return {.at_node = true, .location = {.segment = id}};
  // The + 1 lets the far end be picked as well.
  return {.location = {.segment = id, .distance = Pick(Length(id) + 1)}};
}

// Distances are in tenths of a metre. With speeds in km/h a time is in hundredths of a second: 100
// m at 60 is 1000 * 36 / 60 = 600, or 6 s.
int RandomNetwork::Cost(int id, int distance, const RouteOptions& options) const {
  constexpr int SPEED_GROUPS[] = {5, 4, 3, 2, 1, 1, 0, 0, 0};
  if (!options.MinimisesTime()) return distance;
  return distance * 36 / options.speeds[SPEED_GROUPS[Of(id).road_class]];
}

std::optional<int> RandomNetwork::Along(const NetworkPosition& position, int id,
                                        bool arriving) const {
  const RoadLocation& at = position.location;
  if (position.at_node) {
    // At a node, any id that touches it will do, not only the one stored in the position.
    if (StartNode(arriving ? -id : id) != StartNode(at.segment)) return std::nullopt;
    return arriving ? Length(id) : 0;
  }
  if (std::abs(id) != std::abs(at.segment)) return std::nullopt;
  // Distances are stored along the position's own direction: 30 on id 5 of length 100 is 70 along
  // -5.
  return id == at.segment ? at.distance : Length(id) - at.distance;
}

std::optional<int> RandomNetwork::BestCost(const NetworkPosition& from, const NetworkPosition& to,
                                           const RouteOptions& options, bool onward) const {
  // Tests whether there is a value, not the value itself, which is 0 when both nodes are the same.
  if (from.at_node && to.at_node && Along(to, from.location.segment, false)) return 0;
  std::optional<int> best;
  using Label = std::tuple<int, int, int>;  // the cost at the end of an id, the id before, the id
  std::priority_queue<Label, std::vector<Label>, std::greater<>> open;
  const auto drive = [&](int cost, int previous, int id, int start) {
    if (const std::optional<int> end = Along(to, id, true); end && *end >= start) {
      best = std::min(best.value_or(INT32_MAX), cost + Cost(id, *end - start, options));
    }
    // Pushed even if the destination was on this segment: when it lies behind the start, the way
    // may lead round and back.
    open.push({cost + Cost(id, Length(id) - start, options), previous, id});
  };

  std::map<int, std::vector<int>> leaving;
  for (const int id : AllIds()) {
    leaving[StartNode(id)].push_back(id);
    if (!MayDrive(id, options.IsCar()) || (onward && id != from.location.segment)) continue;
    if (const std::optional<int> start = Along(from, id, false)) drive(0, 0, id, *start);
  }
  // Keyed by the pair, not the id alone, because a banned chain makes the way onward depend on
  // where the id was entered from.
  std::set<std::pair<int, int>> done;
  // Costs don't fall along a way, so once the cheapest open label reaches the best cost nothing
  // better can follow.
  while (!open.empty() && std::get<0>(open.top()) < best.value_or(INT32_MAX)) {
    const auto [cost, previous, id] = open.top();
    open.pop();
    if (!done.insert({previous, id}).second) continue;
    for (const int next : leaving[StartNode(-id)]) {
      if (MayGoOn(previous, id, next, options.IsCar())) drive(cost, id, next, 0);
    }
  }
  return best;
}

bool RandomNetwork::IsLegal(const CRouteResult& route, bool car) const {
  const CVector<RouteElement>& elements = route.elements;
  const std::optional<int> start = Along(route.departure, elements[0].segment, false);
  const std::optional<int> end = Along(route.arrival, elements.Last().segment, true);
  if (!start || !end) return false;
  // A route that goes nowhere is legal even on a segment closed in that direction.
  const bool stands_still = elements.Count() == 1 && *start == *end;
  if (!stands_still && !MayDrive(elements[0].segment, car)) return false;
  // May start out negative: from 30 on a segment of 100 to 20 on the next is -10, and adding the
  // first length gives 90, that is 70 + 20.
  int distance = *end - *start;
  for (int i = 0; i + 1 < elements.Count(); ++i) {
    const int previous = i > 0 ? elements[i - 1].segment : 0;
    if (!MayGoOn(previous, elements[i].segment, elements[i + 1].segment, car)) return false;
    distance += Length(elements[i].segment);
  }
  return distance == elements[0].distance;
}

}  // namespace tarnwick
