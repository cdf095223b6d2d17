#pragma once

#include <cstdint>
#include <optional>

#include "engine/routing/position_entries.h"
#include "engine/routing/route_cost_model.h"
#include "engine/routing/route_search_state.h"

namespace tarnwick {

// Dijkstra's search over directed segments, backwards from the arrival. It lives for one
// calculation and works on a state that outlives it. A route never makes a U-turn.
class CSearchContext {
 public:
  // The state must be bound to this network and, unless it is planted anew, have these options.
  CSearchContext(const CRoadNetwork& roads, const RouteOptions& options, CRouteSearchState& state);

  // Replaces the tree by its roots.
  void StartFromArrival(const PositionEntryList& arrival);
  // These grow the tree, and are false when the user cancelled; the state is then of no use.
  // This one, over the whole network.
  bool Run();
  // These two, until they reach some way of leaving the departure: a position on the network, or
  // the point of a vehicle already moving along its segment.
  bool RunToPosition(const NetworkPosition& departure, const PositionEntryList& arrival);
  bool RunToPoint(const RoadLocation& departure, const PositionEntryList& arrival);

 private:
  bool RunToDeparture(const PositionEntryList& departure, const PositionEntryList& arrival);
  CIntArray TargetsOf(const PositionEntryList& departure, const PositionEntryList& arrival) const;
  void Expand(const QueueEntry& settled);
  void ExpandRing(const QueueEntry& settled);
  void ExpandTurnList(const QueueEntry& settled);
  void Push(QueueEntry entry, int32_t from_cost, int32_t step);

  const CRoadNetwork& roads_;
  const int32_t segment_count_;
  const bool car_;
  const CRouteCostModel costs_;
  CRouteSearchState& state_;
  std::optional<CIntArray> turn_list_owners_;  // ascending; read when the first is met
};

}  // namespace tarnwick
