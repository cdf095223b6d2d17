#include "engine/routing/route_cost_cache.h"

#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

constexpr int FIRST_SLOT_COUNT = 1024;  // a power of two

}  // namespace

CRouteCostCache::CRouteCostCache(const CRoadNetwork& roads, const CRouteCostModel& costs,
                                 CNodeStateStore& tree, const PositionEntryList& arrival, bool car,
                                 bool check_steps)
    : roads_(roads),
      costs_(costs),
      tree_(tree),
      car_(car),
      check_steps_(check_steps),
      slots_(FIRST_SLOT_COUNT) {
  for (const PositionEntry entry : arrival) {
    const int32_t root = Add(entry.id);
    links_[root].cost = costs.Cost(roads.ReadSegment(entry.id), entry.distance);
  }
}

std::optional<int64_t> CRouteCostCache::CostOf(int32_t id) {
  const int32_t first_new = links_.Count();
  int32_t follower = Find(id);
  // A chain that runs in a circle ends at one of its own links, which has no cost.
  for (int32_t current = id; follower == NO_LINK; follower = Find(current)) {
    Add(current);
    const int32_t next = tree_.GetNext(current);
    if (next == CNodeStateStore::NO_NEXT) return std::nullopt;
    if (check_steps_ && !MayLeadInto(current, next)) return std::nullopt;
    current = next;
  }

  std::optional<int64_t> cost = links_[follower].cost;
  for (int32_t index = links_.Count() - 1; cost && index >= first_new; follower = index--) {
    Link& link = links_[index];
    *cost += costs_.SegmentCost(roads_.ReadSegment(link.id));
    link.cost = cost;
    link.next = follower;
  }
  return cost;
}

void CRouteCostCache::AppendChain(int32_t id, CIntArray& segments) const {
  for (int32_t index = Find(id); index != NO_LINK; index = links_[index].next) {
    segments.Append(roads_.ResolveAlias(links_[index].id));
  }
}

int32_t CRouteCostCache::Add(int32_t id) {
  if (2 * links_.Count() >= slots_.Count()) {
    slots_ = CIntArray(2 * slots_.Count());
    for (int32_t i = 0; i < links_.Count(); ++i) slots_[SlotOf(links_[i].id)] = i + 1;
  }
  links_.Append({id, NO_LINK, std::nullopt});
  slots_[SlotOf(id)] = links_.Count();
  return links_.Count() - 1;
}

// The search follows a ring only from a plain id, and walks it without rules for a pedestrian; the
// rest is what the map allows into `next`. A stored byte always names an id beyond the id's end.
bool CRouteCostCache::MayLeadInto(int32_t id, int32_t next) const {
  if (!car_ && !roads_.IsAlias(next)) return !roads_.IsAlias(id);
  return roads_.GetSuccessors(next, /*forward=*/true).Contains(id);
}

// The slot that holds the id, or the free one where it belongs.
int CRouteCostCache::SlotOf(int32_t id) const {
  constexpr uint64_t GOLDEN_RATIO = 0x9E3779B97F4A7C15;
  const int mask = slots_.Count() - 1;
  int slot = static_cast<int>(static_cast<uint64_t>(id) * GOLDEN_RATIO >> 32) & mask;
  while (slots_[slot] != 0 && links_[slots_[slot] - 1].id != id) slot = (slot + 1) & mask;
  return slot;
}

}  // namespace tarnwick
