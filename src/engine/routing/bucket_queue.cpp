/*
 * Walks the lists in ascending bucket order and appends nodes, whose indices start at 1 because
 * nodes_ already holds element 0.
 */
#include "engine/routing/bucket_queue.h"

namespace tarnwick {

void CBucketQueue::ForEach(FunctionRef<void(const QueueEntry&)> visit) const {
  for (const int32_t head : heads_) {
    for (int32_t index = head; index != NO_NODE; index = nodes_[index].next) {
      visit(nodes_[index].entry);
    }
  }
}

int32_t CBucketQueue::AddNode() {
  nodes_.Append({});
  return nodes_.Count() - 1;
}

}  // namespace tarnwick
