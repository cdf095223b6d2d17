#pragma once

#include <cstddef>

namespace tarnwick {

// Hands out elements of one size from heap blocks that double in size. Freed elements are reused,
// last freed first; the blocks go back to the heap only with the pool, which finalises no element.
class Pool {
 public:
  explicit Pool(size_t element_size);
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // Aligned to 8 bytes and not initialised.
  void* Alloc();
  // Returns how many elements are still live.
  int Free(void* element);

 private:
  static constexpr size_t FIRST_BLOCK_ELEMENTS = 32;
  static constexpr int MAX_BLOCKS = 32;

  size_t BlockBytes(int block) const { return element_size_ * (FIRST_BLOCK_ELEMENTS << block); }

  size_t element_size_;
  char* blocks_[MAX_BLOCKS] = {};
  int block_count_ = 0;
  size_t used_bytes_ = 0;       // of the last block
  void* last_freed_ = nullptr;  // each free element holds the one freed before it
  int live_count_ = 0;
};

}  // namespace tarnwick
