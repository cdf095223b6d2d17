/*
 * Stresses the heap, the per-thread block cache and the pool, and checks how fatal errors and
 * debug traps end or spare the process. The concurrent tests share one routine that fills blocks
 * with known bytes and looks for damage before freeing them. The single-threaded tests pin down
 * placement, reuse and the memory held from the system. Cases that end the process run in a child,
 * and some depend on the sanitizer in the build.
 */
#include "foundation/core/heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <random>
#include <span>
#include <thread>
#include <vector>

#include "foundation/containers/array.h"
#include "foundation/core/memory.h"
#include "foundation/core/pool.h"
#include "support/expect_fatal.h"

namespace tarnwick {
namespace {

constexpr size_t CHUNK_BYTES = 262144;

// Fills every block with a byte of its own and counts those that were found changed.
template <typename AnyHeap>
int Churn(AnyHeap& heap, int seed) {
  std::mt19937 random(seed);
  std::vector<std::span<uint8_t>> live;
  int damaged = 0;
  const auto release = [&](size_t index) {
    const auto block = live[index];
    // Comparing the block with itself shifted by one byte shows whether its bytes are all equal;
    // the first byte then shows whether the value is right. A block of one byte compares nothing
    // and relies on the second test.
    damaged += std::memcmp(block.data(), block.data() + 1, block.size() - 1) != 0 ||
               block[0] != static_cast<uint8_t>(block.size() + seed);
    heap.Free(block.data());
    live[index] = live.back();
    live.pop_back();
  };
  for (int step = 0; step < 30000; ++step) {
    // The more blocks are live, the likelier a release, and from 1000 on it is certain. With none
    // live the condition is false, so release never takes a remainder by zero.
    if (live.size() > random() % 1000) {
      release(random() % live.size());
      continue;
    }
    // Mostly tiny blocks, some of up to 3000 bytes, and on every 97th step up to 400000, which can
    // exceed a whole chunk.
    const size_t bytes = 1 + random() % (step % 97 == 0 ? 400000 : step % 3 ? 40 : 3000);
    auto* block = static_cast<uint8_t*>(heap.Alloc(bytes));
    damaged += reinterpret_cast<uintptr_t>(block) % 8 != 0;
    std::memset(block, static_cast<uint8_t>(bytes + seed), bytes);
    live.emplace_back(block, bytes);
  }
  while (!live.empty()) release(0);
  return damaged;
}

TEST(Heap, ThreeThreadsNeverOverlapAndEverythingMergesBack) {
  Heap heap;
  std::atomic<int> damaged = 0;
  {
    std::vector<std::jthread> threads;
    // The seed is part of the fill value, so blocks of equal size differ between threads and an
    // overlap shows.
    for (int seed = 1; seed <= 3; ++seed)
      threads.emplace_back([&, seed] { damaged += Churn(heap, seed); });
  }
  EXPECT_EQ(damaged, 0);
  EXPECT_EQ(heap.Statistics().bytes_in_use, 0u);
  EXPECT_GT(heap.Statistics().peak_bytes, CHUNK_BYTES);
  EXPECT_LE(heap.Statistics().system_bytes, Heap::MAX_EMPTY_CHUNKS * CHUNK_BYTES);
}

// MemAlloc and MemFree, as threads with a cache of their own use them.
struct ProgramHeap {
  static void* Alloc(size_t bytes) { return MemAlloc(bytes); }
  static void Free(void* block) { MemFree(block); }
};

TEST(ThreadBlockCache, HandsBlocksOutAgainAndGivesThemBackAtTheEnd) {
  // Other code may hold blocks already, so the end is compared with this count. The threads are
  // joined when their vector goes, after each cache has been destroyed.
  const size_t in_use = GetHeapStatistics().bytes_in_use;
  std::atomic<int> damaged = 0;
  {
    std::vector<std::jthread> threads;
    for (int seed = 1; seed <= 6; ++seed) {
      threads.emplace_back([&, seed] {
        ThreadBlockCache cache;
        {
          // A second cache on the same thread leaves the first one at work.
          const ThreadBlockCache inner;
          void* block = MemAlloc(100);
          MemFree(block);
#ifndef __SANITIZE_ADDRESS__
          // Taking the block straight from the outer cache shows that MemFree put it there even
          // though the inner cache exists.
          void* const taken = cache.Take(100);
          EXPECT_EQ(taken, block);
          MemFree(taken);
#endif
        }
        ProgramHeap heap;
        damaged += Churn(heap, seed);
      });
    }
  }
  EXPECT_EQ(damaged, 0);
  EXPECT_EQ(GetHeapStatistics().bytes_in_use, in_use);
}

TEST(Heap, SplitsTheLargestBlockAndServesTinyRequestsWithTwoUnits) {
  Heap heap;
  auto* first = static_cast<char*>(heap.Alloc(0));
  auto* second = static_cast<char*>(heap.Alloc(17));
  // The distances fit 8 bytes of overhead plus a size rounded up to a multiple of 8, at least 16:
  // 8 + 16 = 24 here, and 8 + 24 = 32 for the 17 bytes below. The empty request counts as one byte
  // in use, hence 18.
  EXPECT_EQ(second - first, 24);
  EXPECT_EQ(heap.Statistics().bytes_in_use, 18u);
  heap.Free(first);
  void* third = heap.Alloc(1);
  EXPECT_EQ(third, second + 32) << "the hole fits, but the tail is larger";
  heap.Free(second);
  heap.Free(third);
}

TEST(Heap, KeepsFourEmptyChunksAndPassesLargeRequestsOn) {
  Heap heap;
  void* chunks[6];
  for (void*& chunk : chunks) chunk = heap.Alloc(Heap::LARGE_REQUEST_BYTES);
  EXPECT_EQ(heap.Statistics().system_bytes, 6 * CHUNK_BYTES);
  for (void* chunk : chunks) heap.Free(chunk);
  EXPECT_EQ(heap.Statistics().system_bytes, 4 * CHUNK_BYTES);

  void* large = heap.Alloc(Heap::LARGE_REQUEST_BYTES + 1);
  // One byte above the limit bypasses the four empty chunks and is counted at its exact size;
  // freeing it gives it back at once.
  EXPECT_EQ(heap.Statistics().system_bytes, 4 * CHUNK_BYTES + Heap::LARGE_REQUEST_BYTES + 1);
  heap.Free(large);
  EXPECT_EQ(heap.Statistics().system_bytes, 4 * CHUNK_BYTES);
}

TEST(Pool, ReusesElementsLastFreedFirst) {
  Pool pool(20);
  std::vector<void*> elements(40);
  for (void*& element : elements) element = std::memset(pool.Alloc(), 1, 20);
  // Free returns how many elements are still in use, so the last one gives 0.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(pool.Free(elements[i]), 39 - i);
  for (int i = 39; i >= 0; --i) EXPECT_EQ(pool.Alloc(), elements[i]);
}

#ifdef __SANITIZE_ADDRESS__
TEST(Pool, ShowsFreedElementsToTheSanitizer) {
  Pool pool(16);
  void* element = pool.Alloc();
  pool.Free(element);
  EXPECT_DEATH(*static_cast<volatile char*>(element) = 1, "use-after-poison");
}
#endif

TEST(FatalError, EndsTheProcessWhateverTheHookDoes) {
  EXPECT_FATAL(MemAlloc(SIZE_MAX), FATAL_OUT_OF_MEMORY);
  const auto raise_with = [](FatalErrorHook hook) {
    SetFatalErrorHook(hook);
    RaiseFatalError(FATAL_FILE_MISSING);
  };
  EXPECT_FATAL(raise_with([](FatalError) {}), FATAL_FILE_MISSING);
  // The hook itself raises a second error, and the process is expected to end with that one.
  EXPECT_FATAL(raise_with([](FatalError) { CheckData(false); }), FATAL_DATA_CORRUPT);
}

#ifdef TARNWICK_SANITIZED
TEST(DebugTrap, AbortsOnAnIndexInTheSpareSlotsOfAnArray) {
  CIntArray array = {1};
  EXPECT_EXIT(array[1] = 2, testing::KilledBySignal(SIGABRT), "array.h:[0-9]+: unexpected state");
}
#else
TEST(DebugTrap, LogsThePlaceAndReturns) {
  // The exit code 0 is reached only if DebugTrap returns, and the pattern checks that it logs the
  // caller's place.
  EXPECT_EXIT((DebugTrap(), _exit(0)), testing::ExitedWithCode(0),
              "heap_test.cpp:[0-9]+: unexpected state");
}
#endif

}  // namespace
}  // namespace tarnwick
