#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/core/memory.h"
#include "platform/base/os_lock.h"

namespace tarnwick {

// An allocator with constant-time allocation and release, safe for any thread. It carves chunks
// from the operating system into blocks of 8-byte units, keeps one free list per size, and always
// splits the largest free block, so small holes are left alone until their neighbours merge with
// them. The program has one, behind MemAlloc.
class Heap {
 public:
  static constexpr int UNIT_BYTES = 8;
  static constexpr int CHUNK_UNITS = 32768;
  // What a chunk holds besides the block's header and the sentinels at both ends.
  static constexpr int CHUNK_BLOCK_UNITS = CHUNK_UNITS - 3;
  // Larger requests go straight to the operating system.
  static constexpr size_t LARGE_REQUEST_BYTES = size_t{CHUNK_BLOCK_UNITS} * UNIT_BYTES;
  static constexpr int MAX_EMPTY_CHUNKS = 4;

  Heap();
  // Chunks that still hold live blocks are not returned.
  ~Heap();
  Heap(const Heap&) = delete;
  Heap& operator=(const Heap&) = delete;

  // Null when the operating system refuses.
  void* Alloc(size_t bytes);
  void Free(void* data);

  HeapStatistics Statistics() const;

  // What a block that Alloc gave can hold: at least the bytes asked for. 0 for a block larger than
  // LARGE_REQUEST_BYTES. Takes no lock, as only the block's holder reads it.
  static size_t SmallCapacity(const void* data);

 private:
  struct Block;

  // The sizes that have a free block, in three levels of 32-bit words.
  class SizeSet {
   public:
    void Add(int size);
    void Remove(int size);
    int Highest() const;  // -1 when empty

   private:
    uint32_t top_ = 0;
    uint32_t middle_[32] = {};
    uint32_t bottom_[1024] = {};
  };

  Block* AllocLarge(size_t bytes);
  Block* AllocSmall(size_t bytes);
  Block* NewChunk();
  void ReturnChunk(Block* block);
  void Insert(Block* block);
  void Unlink(Block* block);

  SizeSet free_sizes_;
  Block** free_lists_;  // by size in units
  int empty_chunks_ = 0;
  OsLockHandle lock_;
  HeapStatistics statistics_;
};

}  // namespace tarnwick
