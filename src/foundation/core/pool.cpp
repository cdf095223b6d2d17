/*
 * Serves elements from the list of freed ones first, then from the unused end of the newest block,
 * and keeps memory that no caller holds poisoned for the address sanitizer.
 */
#include "foundation/core/pool.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>

#include "foundation/core/memory.h"

namespace tarnwick {

// A free element must have room for a link, and sizes are rounded up to 8 bytes: 20 gives 24, so
// the blocks take 768 bytes, 1536 and so on.
Pool::Pool(size_t element_size)
    : element_size_((std::max(element_size, sizeof(void*)) + 7) & ~size_t{7}) {}

Pool::~Pool() {
  for (int block = block_count_ - 1; block >= 0; --block) MemFree(blocks_[block]);
}

void* Pool::Alloc() {
  ++live_count_;
  if (void* element = last_freed_) {
    // The link inside may be read only once the element is unpoisoned.
    ASAN_UNPOISON_MEMORY_REGION(element, element_size_);
    last_freed_ = *static_cast<void**>(element);
    return element;
  }
  if (block_count_ == 0 || used_bytes_ == BlockBytes(block_count_ - 1)) {
    blocks_[block_count_] = static_cast<char*>(MemAlloc(BlockBytes(block_count_)));
    ASAN_POISON_MEMORY_REGION(blocks_[block_count_], BlockBytes(block_count_));
    ++block_count_;
    used_bytes_ = 0;
  }
  void* element = blocks_[block_count_ - 1] + used_bytes_;
  used_bytes_ += element_size_;
  ASAN_UNPOISON_MEMORY_REGION(element, element_size_);
  return element;
}

int Pool::Free(void* element) {
  *static_cast<void**>(element) = last_freed_;
  last_freed_ = element;
  ASAN_POISON_MEMORY_REGION(element, element_size_);
  return --live_count_;
}

}  // namespace tarnwick
