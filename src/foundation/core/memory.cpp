/*
 * Routes the program's allocations to one heap, which HeapStartup builds in memory from the system
 * because MemAlloc cannot serve before it exists. MemAlloc and MemFree first try the cache of the
 * calling thread, if it has one, and only then the heap with its lock. Cached blocks form one list
 * for each capacity, linked through their first bytes.
 */
#include "foundation/core/memory.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "foundation/core/fatal.h"
#include "foundation/core/heap.h"
#include "platform/base/os_memory.h"

#if __has_feature(address_sanitizer) || defined(__SANITIZE_ADDRESS__)
#define TARNWICK_ADDRESS_SANITIZED
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* block);
#endif

namespace tarnwick {
namespace {

#ifdef TARNWICK_ADDRESS_SANITIZED
// Gives every block to the sanitizer's malloc, which guards its ends and notices use after release.
class PassThroughHeap {
 public:
  void* Alloc(size_t bytes) {
    bytes = std::max<size_t>(bytes, 1);
    void* block = bytes > UINT32_MAX ? nullptr : OsHeapAlloc(bytes);
    if (block) peak_ = std::max<size_t>(peak_, in_use_ += bytes);
    return block;
  }
  void Free(void* block) {
    // The size must be read while the block is still allocated.
    in_use_ -= __sanitizer_get_allocated_size(block);
    OsHeapFree(block);
  }
  HeapStatistics Statistics() const { return {in_use_, peak_, in_use_}; }

 private:
  std::atomic<size_t> in_use_ = 0;
  std::atomic<size_t> peak_ = 0;
};
using ProgramHeap = PassThroughHeap;
#else
using ProgramHeap = Heap;
#endif

ProgramHeap* heap = nullptr;
thread_local ThreadBlockCache* thread_cache = nullptr;

constexpr size_t CACHE_UNIT_BYTES = 8;

}  // namespace

ThreadBlockCache::ThreadBlockCache() {
#ifndef TARNWICK_ADDRESS_SANITIZED
  if (thread_cache == nullptr) {
    thread_cache = this;
    installed_ = true;
  }
#endif
}

ThreadBlockCache::~ThreadBlockCache() {
  if (!installed_) return;
  // Otherwise MemFree would hand each block straight back to this cache and the loop would not
  // end.
  thread_cache = nullptr;
  for (Kept& kept : kept_) {
    while (void* block = kept.first) {
      kept.first = *static_cast<void**>(block);
      MemFree(block);
    }
  }
}

void* ThreadBlockCache::Take(size_t bytes) {
  // Rounds as Heap does, with the same minimum of 2 units: 20 bytes look in list 3.
  const size_t units = std::max<size_t>((bytes + CACHE_UNIT_BYTES - 1) / CACHE_UNIT_BYTES, 2);
  if (units > LARGEST_UNITS) return nullptr;
  Kept& kept = kept_[units];
  void* const block = kept.first;
  if (block == nullptr) return nullptr;
  kept.first = *static_cast<void**>(block);
  --kept.count;
  return block;
}

bool ThreadBlockCache::Keep(void* block) {
  // The sanitized build installs none, and its blocks come from malloc.
  if (!installed_) return false;
  // Filed by capacity, not by the request: a block of 4 units that was given for 20 bytes later
  // serves requests of 25 to 32. Large blocks have capacity 0 here.
  const size_t units = Heap::SmallCapacity(block) / CACHE_UNIT_BYTES;
  if (units == 0 || units > LARGEST_UNITS || kept_[units].count == BLOCKS_PER_SIZE) return false;
  Kept& kept = kept_[units];
  *static_cast<void**>(block) = kept.first;
  kept.first = block;
  ++kept.count;
  return true;
}

void HeapStartup() {
  OsHeapHook();
  void* room = OsHeapAlloc(sizeof(ProgramHeap));
  if (!room) RaiseFatalError(FATAL_OUT_OF_MEMORY);
  heap = new (room) ProgramHeap;
}

void HeapShutdown() {
  std::destroy_at(heap);
  OsHeapFree(heap);
  heap = nullptr;
  OsHeapHook();
}

void* MemAlloc(size_t bytes) {
  TW_ASSERT(heap);
  if (thread_cache != nullptr) {
    if (void* block = thread_cache->Take(bytes)) return block;
  }
  void* block = heap ? heap->Alloc(bytes) : nullptr;
  if (!block) RaiseFatalError(FATAL_OUT_OF_MEMORY);
  return block;
}

void MemFree(void* block) {
  // Without a heap, as after HeapShutdown, the block is left alone.
  if (!block || !heap) return;
  if (thread_cache != nullptr && thread_cache->Keep(block)) return;
  heap->Free(block);
}

HeapStatistics GetHeapStatistics() { return heap->Statistics(); }

}  // namespace tarnwick
