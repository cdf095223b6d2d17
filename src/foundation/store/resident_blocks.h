#pragma once

#include <cstdint>

namespace tarnwick {

// A look into a block cache that costs no call: which blocks of a file are in memory right now. A
// cache that reads its blocks in pieces shows each piece as a block of its own.
struct ResidentBlocks {
  // The `length` bytes at `offset`, which must lie inside the file; null unless one resident block
  // holds them all. The pointer is good until the cache loads another block.
  const uint8_t* Find(uint64_t offset, uint64_t length) const {
    const uint8_t* block = blocks[offset >> block_shift];
    const uint64_t start = offset & (block_size - 1);
    return block != nullptr && start + length <= block_size ? block + start : nullptr;
  }

  const uint8_t* const* blocks = nullptr;  // Per block of the file; null when there is no view.
  uint64_t block_size = 0;                 // 1 << block_shift
  int block_shift = 0;
};

}  // namespace tarnwick
