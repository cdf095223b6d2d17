/*
 * Tests the table that ranks numbers, the sort of stored arrays and the progress counter that both
 * report to. A table is filled, then sorted, and only then asked for ranks. CountingProgress
 * counts the moves and can refuse a chosen one, as a user's cancelling would.
 */
#include <gtest/gtest.h>
#include <numeric>
#include <random>

#include "export/cut/export_scratch.h"
#include "export/cut/id_table.h"
#include "support/expect_fatal.h"

namespace tarnwick {

namespace {

class CountingProgress : public CExportProgressSink {
 public:
  int64_t moves = 0;
  int64_t refused_move = -1;

 private:
  // The count goes up even when the move is refused, and the default of -1 never matches it.
  bool MoveTo(int32_t) override { return ++moves != refused_move; }
};

TEST(IdTable, NumbersItsMembersByRankWhereverItsBitsLie) {
  const CExportScratch scratch;
  for (const int32_t capacity : {1000, MAX_BITS_IN_MEMORY + 31, MAX_BITS_IN_MEMORY + 32}) {
    CIdTable table(capacity, scratch.Store());
    for (const int32_t number : {capacity - 1, 32, 0, 31, 32, capacity - 1})
      table.AddUnique(number);
    CExportProgressSink progress;
    ASSERT_TRUE(table.Sort(progress));
    // Six additions with two repeats leave four members, so for a capacity of 1000 the number 999
    // has rank 3.
    EXPECT_EQ(table.Count(), 4);
    int32_t rank = 0;
    for (const int32_t number : {0, 31, 32, capacity - 1})
      EXPECT_EQ(table.LowerBound(number), rank++);
    for (const int32_t number : {-1, 1, 33, capacity}) EXPECT_EQ(table.LowerBound(number), -1);
  }
  CIdTable small(10, scratch.Store());
  EXPECT_FATAL(small.AddUnique(10), FATAL_DATA_CORRUPT);
}

TEST(ExternalSort, SortsInTheAnnouncedNumberOfSteps) {
  const CExportScratch scratch;
  std::mt19937 random(1);
  for (const int32_t count : {0, 1, 2, 3, 8, 1000, MAX_SORT_RUN + 2}) {
    CIntArray numbers(count);
    for (int32_t& number : numbers) number = static_cast<int32_t>(random());
    CStoreArray stored;
    stored.Create(scratch.Store(), sizeof(int32_t));
    stored.AppendRange(numbers.Span());
    CountingProgress progress;
    ASSERT_TRUE(SortIdTable(stored, progress));
    EXPECT_EQ(progress.moves, SortCost(count));
    std::ranges::sort(numbers);
    EXPECT_TRUE(stored.GetRange<int32_t>(0, count) == numbers) << count;
  }
}

TEST(ExportProgress, MovesOncePerGranuleAndStaysStopped) {
  CountingProgress progress;
  for (const auto& [total, moves] : {std::pair{8192, 8192}, {10'000, 9}}) {
    progress.moves = 0;
    progress.SetTotal(total, CExportProgressSink::COARSE);
    for (int i = 0; i < total; ++i) ASSERT_TRUE(progress.Step());
    EXPECT_EQ(progress.moves, moves);
  }
  progress.refused_move = progress.moves + 1;
  progress.SetTotal(5);
  EXPECT_FALSE(progress.Step());
  // Only one move is refused, so MoveTo would accept a later one. The second false must come from
  // a stop that outlasts SetTotal.
  progress.SetTotal(5);
  EXPECT_FALSE(progress.Step());
}

}  // namespace

}  // namespace tarnwick
