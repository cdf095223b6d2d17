#pragma once

#include <cstdint>

#include "engine/routing/node_state_store.h"
#include "engine/routing/two_window_queue.h"

namespace tarnwick {

// A search between two runs: its tree, and the queue from which it can grow further.
class CRouteSearchState : public CObject {
 public:
  void Reset();

  // All but the tree, which has its own pages in the file.
  bool Save(CFileStream& stream) const;
  // False for anything that a search of this network cannot have left.
  bool Load(CFileStream& stream, const CRoadNetwork& roads);

  CNodeStateStore tree;
  CTwoWindowQueue queue;
  int32_t settled_count = 0;
};

// The entry of an id, without its costs and state.
QueueEntry DescribeForQueue(const CRoadNetwork& roads, int32_t id);

}  // namespace tarnwick
