// The program's one heap. All its objects, texts and buffers come from here, and it is safe to use
// from any thread. The sanitized build passes the requests to malloc, where the sanitizers see
// them.
#pragma once

#include <cstddef>

namespace tarnwick {

// The first and the last call of a program. Nothing allocates before the first, so static objects
// must start out empty. Blocks freed after the last are left to the end of the process.
void HeapStartup();
void HeapShutdown();

// A block aligned to 8 bytes. Never null: a refusal raises FATAL_OUT_OF_MEMORY.
void* MemAlloc(size_t bytes);
// Accepts null.
void MemFree(void* block);

// Keeps the small blocks that its thread releases and hands them out again to that thread's own
// requests, without the heap's lock: for a worker that allocates much while others do the same. A
// cached block still counts as in use. The blocks go back to the heap when the cache ends, which
// must be on the thread that made it; one made where another is at work does nothing. The sanitized
// build leaves every block to malloc.
class ThreadBlockCache {
 public:
  ThreadBlockCache();
  ~ThreadBlockCache();
  ThreadBlockCache(const ThreadBlockCache&) = delete;
  ThreadBlockCache& operator=(const ThreadBlockCache&) = delete;

  // Null when there is none of that size.
  void* Take(size_t bytes);
  // False when the cache is not at work, the block is large or its size has blocks enough.
  bool Keep(void* block);

 private:
  static constexpr int LARGEST_UNITS = 256;  // of 8 bytes
  static constexpr int BLOCKS_PER_SIZE = 32;

  struct Kept {
    void* first = nullptr;  // each block holds the next
    int count = 0;
  };

  bool installed_ = false;
  Kept kept_[LARGEST_UNITS + 1];  // by capacity in units
};

struct HeapStatistics {
  size_t bytes_in_use = 0;  // the sum of the live requests
  size_t peak_bytes = 0;
  size_t system_bytes = 0;  // held from the operating system
};

HeapStatistics GetHeapStatistics();

}  // namespace tarnwick
