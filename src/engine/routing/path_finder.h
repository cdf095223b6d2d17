#pragma once

#include <cstdint>
#include <optional>

#include "engine/routing/route_cost_cache.h"
#include "engine/routing/route_result.h"

namespace tarnwick {

// Reads routes out of the tree that was grown from an arrival; it never searches.
class CPathFinder {
 public:
  // A tree that was read from a file is checked as it is read.
  CPathFinder(const ObjectRef<CMapDatabase>& map, const RouteOptions& options,
              CNodeStateStore& tree, const NetworkPosition& arrival, bool tree_from_file);

  // Null when the tree does not reach the departure. Of equally good ways to start, the first wins.
  ObjectRef<CRouteResult> FindFromPosition(const NetworkPosition& departure);
  // Only in the direction of the location's segment.
  ObjectRef<CRouteResult> FindFromPoint(const RoadLocation& departure);

 private:
  struct Start {
    int64_t cost = 0;
    int32_t chain = 0;  // the id at which the route joins the tree
    // The departure's segment when the route first drives to its end, away from the arrival.
    std::optional<int32_t> lead_in;
  };

  ObjectRef<CRouteResult> Find(const NetworkPosition& departure, const PositionEntryList& entries);
  ObjectRef<CRouteResult> StandStill(const RoadLocation& node) const;
  std::optional<Start> ChooseStart(const PositionEntryList& entries);
  RouteElement MakeElement(int32_t segment) const;
  NetworkPosition Oriented(const NetworkPosition& position, int32_t segment) const;
  void TrimAndTotal(CRouteResult& route) const;

  const ObjectRef<CMapDatabase> map_;
  const CRoadNetwork& roads_;
  const bool car_;
  const CRouteCostModel costs_;
  const CSpeedProfile speeds_;
  const NetworkPosition arrival_;
  const PositionEntryList arrival_entries_;
  CRouteCostCache chains_;
};

}  // namespace tarnwick
