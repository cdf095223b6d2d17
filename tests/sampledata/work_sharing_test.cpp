/*
 * Tests the helpers that spread work over threads and still give results in the order of their
 * indices. MakeInOrder is run with random sizes, thread counts and faults, and must hand each
 * value to the taker in turn, keep the makers from running too far ahead and rethrow the fault of
 * the lowest index. MakeEach and ThreadsFor get shorter checks.
 */
#include "mapbuilder/work_sharing.h"

#include <gmock/gmock.h>

#include <atomic>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

namespace tarnwick {
namespace {

// Work of uneven length, so that the threads overtake one another.
uint64_t Churn(size_t i) {
  uint64_t value = i;
  // Index 0 takes no step, 1 takes 1919 and 2 takes 838. The result depends on the index alone, so
  // a test can compute it again to compare.
  for (size_t step = 0; step < (i * 7919) % 3000; ++step) value = value * 6364136223846793005 + 1;
  return value;
}

TEST(WorkSharing, TakesEveryIndexOnceInOrderAndRethrowsTheFirstFault) {
  std::mt19937 random(4099);
  for (int run = 0; run < 40; ++run) {
    const size_t count = 1 + random() % 3000;
    const int threads = 1 + static_cast<int>(random() % 16);
    const size_t ahead = 1 + random() % 64;
    // Some runs fail in making and some in taking, at a few random indices.
    std::set<size_t> bad_made;
    std::set<size_t> bad_taken;
    // Draws up to three faults. They can fall on the same index, even once in making and once in
    // taking.
    for (int fault = random() % 4; fault > 0; --fault) {
      (random() % 2 ? bad_made : bad_taken).insert(random() % count);
    }
    SCOPED_TRACE(testing::Message() << count << " indices on " << threads << " threads");

    std::vector<size_t> taken;
    // Counted inside take, before the queue hears of it, so that it never lags behind the queue.
    std::atomic<size_t> taken_count = 0;
    std::atomic<bool> too_far_ahead = false;
    std::string error;
    try {
      MakeInOrder<uint64_t>(
          threads, count, ahead,
          [&](size_t i) {
            // With ahead = 1, index 5 may be made only once 0 to 4 have been taken.
            if (i >= taken_count.load() + ahead) too_far_ahead = true;
            if (bad_made.contains(i)) throw std::runtime_error("made " + std::to_string(i));
            return Churn(i);
          },
          [&](size_t i, uint64_t made) {
            // A failed ASSERT leaves only this lambda. The index is then missing from taken, and
            // the checks after the run fail too.
            ASSERT_EQ(made, Churn(i));
            if (bad_taken.contains(i)) throw std::runtime_error("taken " + std::to_string(i));
            taken.push_back(i);
            ++taken_count;
          });
    } catch (const std::runtime_error& fault) {
      error = fault.what();
    }

    size_t first_fault = count;
    std::string expected;
    if (!bad_made.empty()) first_fault = *bad_made.begin();
    if (!bad_taken.empty() && *bad_taken.begin() < first_fault) first_fault = *bad_taken.begin();
    // With a fault in making 40 and one in taking 12, the error is "taken 12" and exactly 0 to 11
    // were taken. Where both fall on one index, making comes first and its fault is expected.
    if (first_fault < count) {
      expected =
          (bad_made.contains(first_fault) ? "made " : "taken ") + std::to_string(first_fault);
    }
    EXPECT_EQ(error, expected);
    EXPECT_FALSE(too_far_ahead) << "an index was made more than " << ahead
                                << " ahead of the taking";
    ASSERT_EQ(taken.size(), first_fault);
    for (size_t i = 0; i < taken.size(); ++i) ASSERT_EQ(taken[i], i);
  }
}

TEST(WorkSharing, MakesEachInTheOrderOfItsIndex) {
  for (const int threads : {1, 2, 15}) {
    const std::vector<uint64_t> made =
        MakeEach<uint64_t>(threads, 5000, [](size_t i) { return Churn(i); });
    ASSERT_EQ(made.size(), 5000u);
    for (size_t i = 0; i < made.size(); ++i) ASSERT_EQ(made[i], Churn(i)) << i;
  }
  // No work gives an empty list.
  EXPECT_THAT(MakeEach<int>(4, 0, [](size_t) { return 1; }), testing::IsEmpty());
}

TEST(WorkSharing, TakesAsManyThreadsAsItIsToldOrOneForEachCore) {
  EXPECT_EQ(ThreadsFor({.threads = 3}), 3);
  // The number of cores differs between machines, so only the lower limit can be tested.
  EXPECT_GE(ThreadsFor({}), 1);
}

}  // namespace
}  // namespace tarnwick
