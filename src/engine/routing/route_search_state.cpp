/*
 * Keeps a search between runs and restores it from a stream. Save writes a header and the queue;
 * Load checks both against the network and the tree, so the tree must be bound to its ids before
 * Load is called. A Load that fails can leave the count and some entries behind, so its state must
 * be reset before use.
 */
#include "engine/routing/route_search_state.h"

#include "engine/routing/route_cost_model.h"
#include "engine/stored_record.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

constexpr uint32_t SEARCH_STATE_VERSION = 2;

struct SearchStateHeader {
  auto Fields() { return std::tie(version, settled_count); }

  uint32_t version = SEARCH_STATE_VERSION;
  int32_t settled_count = 0;
};

// What the network can tell about an entry is derived again and compared, so an entry saved for
// other roads is refused.
bool IsSoundEntry(const QueueEntry& entry, const CRoadNetwork& roads) {
  const QueueEntry expected = DescribeForQueue(roads, entry.id);
  return entry.ring_link == expected.ring_link && entry.attributes == expected.attributes &&
         entry.cost >= 0 && entry.remaining_cost >= 0 &&
         entry.remaining_cost <= CRouteCostModel::MAX_SEGMENT_COST && entry.state <= STATE_ROOT;
}

}  // namespace

void CRouteSearchState::Reset() {
  tree.Reset();
  queue.Reset();
  settled_count = 0;
}

bool CRouteSearchState::Save(CFileStream& stream) const {
  return WriteStored(stream, SearchStateHeader{.settled_count = settled_count}) &&
         queue.Save(stream);
}

bool CRouteSearchState::Load(CFileStream& stream, const CRoadNetwork& roads) {
  const std::optional<SearchStateHeader> header = ReadStored<SearchStateHeader>(stream);
  if (!header || header->version != SEARCH_STATE_VERSION) return false;
  if (header->settled_count < 0 || header->settled_count > tree.IdCount()) return false;
  settled_count = header->settled_count;
  return queue.Load(stream, [&](const QueueEntry& entry) {
    // The order matters: IsSoundEntry reads the roads by id, so the id must be known to be in
    // range first.
    return tree.Holds(entry.id) && IsSoundEntry(entry, roads);
  });
}

QueueEntry DescribeForQueue(const CRoadNetwork& roads, int32_t id) {
  return {.id = id,
          .ring_link = roads.IsAlias(id) ? 0 : roads.NextAroundNode(id),
          .attributes = roads.ReadSegment(id)};
}

}  // namespace tarnwick
