/*
 * Runs the two stores behind a route search against simple models, a sorted set for the queue and
 * a byte array for the page cache, with saving and reopening in between. Fixed random seeds make a
 * failure repeatable.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/routing/state_page_cache.h"
#include "engine/routing/two_window_queue.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

TEST(TwoWindowQueue, PopsByCostThroughManyWindowsAndSavings) {
  const TempFolder folder;
  CFileStream file(/*raise_on_error=*/true);
  std::mt19937 random(1);
  CTwoWindowQueue queue;
  std::set<std::pair<int, int>> model;
  int cost = 0;
  for (int id = 1; id <= 6000; ++id) {
    const int steps[] = {0, 3, MAX_QUEUE_STEP, static_cast<int>(random() % MAX_QUEUE_STEP)};
    // A pushed cost is never below the last one popped and at most MAX_QUEUE_STEP above it.
    const QueueEntry pushed = {.id = id, .cost = cost + steps[random() % 4]};
    queue.Push(pushed);
    model.insert({pushed.cost, id});
    if (id % 1000 == 0) {
      file.Create(folder.Path("queue"), false);
      ASSERT_TRUE(queue.Save(file));
      file.Seek(0);
      ASSERT_TRUE(queue.Load(file, [](const QueueEntry&) { return true; }));
    }
    // After loading, a search pops before it pushes.
    for (bool pop = id % 1000 == 0 || random() % 2; pop && !model.empty(); pop = random() % 2) {
      const QueueEntry popped = queue.Pop();
      cost = popped.cost;
      // Entries of equal cost may come out in any order, so only the cost is compared with the
      // model's first; the erase then proves that this id was waiting.
      ASSERT_EQ(cost, model.begin()->first);
      ASSERT_EQ(model.erase({cost, popped.id}), 1u);
    }
    ASSERT_EQ(queue.Count(), std::ssize(model));
  }
  EXPECT_GT(cost, 20 * MAX_QUEUE_STEP);
}

TEST(StatePageCache, MatchesAnArrayThroughEvictionResetAndReopening) {
  // The five extra bytes leave the last page incomplete, and each round writes its final byte.
  constexpr int SIZE = 9 * StatePageCache::PAGE_SIZE + 5;
  const TempFolder folder;
  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/true);
  file->Create(folder.Path("pages"), false);
  StatePageCache cache;
  cache.Init(file, 32, SIZE, 3);
  EXPECT_EQ(cache.EndOffset(), 8192 + SIZE);

  std::mt19937 random(1);
  std::vector<uint8_t> model;
  for (int round = 0; round < 9; ++round) {
    // Only every third round resets, after which untouched bytes must read 255; the other rounds
    // build on what the file kept.
    if (round % 3 == 0) {
      cache.Reset();
      model.assign(SIZE, 255);
    }
    for (int i = 0; i < 8; ++i) {
      const int index = i == 0 ? SIZE - 1 : static_cast<int>(random() % SIZE);
      cache.Set(index, model[index] = static_cast<uint8_t>(random()));
    }
    ASSERT_TRUE(cache.Close());
    ASSERT_EQ(file->Size(), 8192 + SIZE);
    cache.Init(file, 32, SIZE, 3);
    for (int index = 0; index < SIZE; ++index) ASSERT_EQ(cache.Get(index), model[index]) << index;
  }
}

}  // namespace
}  // namespace tarnwick
