#pragma once

#include <cstdint>
#include <optional>

#include "engine/routing/node_state_store.h"
#include "engine/routing/position_entries.h"
#include "engine/routing/route_cost_model.h"

namespace tarnwick {

// The tree stores no costs. This follows its chains to the arrival and adds the costs up exactly,
// each stretch once: the chains of a departure's several ways soon join.
class CRouteCostCache {
 public:
  // A tree read back from a file may have been damaged into ways that no search takes. With
  // `check_steps`, each step of a chain must be one that the search of this vehicle would make.
  CRouteCostCache(const CRoadNetwork& roads, const CRouteCostModel& costs, CNodeStateStore& tree,
                  const PositionEntryList& arrival, bool car, bool check_steps);

  // From the start of the id to the arrival. Nothing when its chain does not end there: it is not
  // settled, or the tree is damaged.
  std::optional<int64_t> CostOf(int32_t id);
  // Appends the id and those that follow it, with aliases resolved. It must have a cost.
  void AppendChain(int32_t id, CIntArray& segments) const;

 private:
  static constexpr int32_t NO_LINK = -1;

  struct Link {
    int32_t id = 0;
    int32_t next = NO_LINK;
    std::optional<int64_t> cost;
  };

  int32_t Find(int32_t id) const { return slots_[SlotOf(id)] - 1; }
  int32_t Add(int32_t id);
  int SlotOf(int32_t id) const;
  bool MayLeadInto(int32_t id, int32_t next) const;

  const CRoadNetwork& roads_;
  const CRouteCostModel& costs_;
  CNodeStateStore& tree_;
  const bool car_;
  const bool check_steps_;
  CVector<Link> links_;
  CIntArray slots_;  // a hash table by id, at most half full: a link's index + 1, or 0
};

}  // namespace tarnwick
