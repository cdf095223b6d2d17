/*
 * Sorts a table of numbers in a store by merging, with limited memory. Ranges of up to
 * MAX_SORT_RUN numbers are loaded and sorted in an array, and larger ones are merged inside the
 * store. The same templates serve both, through the overloads of Load and Save. After a stop the
 * table may hold some numbers twice and lack others.
 */
#include "export/cut/external_sort.h"

#include <bit>

namespace tarnwick {

namespace {

int32_t Load(const CIntArray& numbers, int32_t index) { return numbers[index]; }
int32_t Load(const CStoreArray& numbers, int32_t index) { return numbers.Get<int32_t>(index); }
void Save(CIntArray& numbers, int32_t index, int32_t number) { numbers[index] = number; }
void Save(CStoreArray& numbers, int32_t index, int32_t number) { numbers.Set(index, number); }

// Merges the sorted ranges first to middle and middle + 1 to last, by way of `spare`.
template <typename Array>
bool Merge(Array& numbers, Array& spare, int32_t first, int32_t middle, int32_t last,
           CExportProgressSink& progress) {
  int32_t left = first;
  int32_t right = middle + 1;
  for (int32_t i = 0; i <= last - first; ++i) {
    // The bounds are tested before the loads, so neither side reads past its range. The spare is
    // filled from 0, whatever `first` is.
    const bool take_left =
        right > last || (left <= middle && Load(numbers, left) < Load(numbers, right));
    Save(spare, i, Load(numbers, take_left ? left++ : right++));
    if (!progress.Step()) return false;
  }
  for (int32_t i = first; i <= last; ++i) {
    Save(numbers, i, Load(spare, i - first));
    if (!progress.Step()) return false;
  }
  return true;
}

// SortRange and this function call each other, so it is declared ahead of the template.
bool SortRunInMemory(CStoreArray& numbers, int32_t first, int32_t count,
                     CExportProgressSink& progress);

template <typename Array>
bool SortRange(Array& numbers, Array& spare, int32_t first, int32_t last,
               CExportProgressSink& progress) {
  if (first >= last) return true;
  if constexpr (std::is_same_v<Array, CStoreArray>) {
    const int32_t count = last - first + 1;
    if (count <= MAX_SORT_RUN) return SortRunInMemory(numbers, first, count, progress);
  }
  const int32_t middle = first + (last - first) / 2;
  return SortRange(numbers, spare, first, middle, progress) &&
         SortRange(numbers, spare, middle + 1, last, progress) &&
         Merge(numbers, spare, first, middle, last, progress);
}

bool SortRunInMemory(CStoreArray& numbers, int32_t first, int32_t count,
                     CExportProgressSink& progress) {
  CIntArray run = numbers.GetRange<int32_t>(first, count);
  CIntArray spare(count);
  if (!SortRange(run, spare, 0, count - 1, progress)) return false;
  // Written back only when complete, so a stop during the run leaves this range of the store as it
  // was.
  numbers.Write(first, run.Span());
  return true;
}

}  // namespace

int64_t SortCost(int32_t count) {
  if (count < 2) return 0;
  // Every number takes part in `levels` merges or in one more, and each merge writes it twice.
  const int64_t levels = std::bit_width(static_cast<uint32_t>(count)) - 1;
  // For 5 numbers `levels` is 2 and one number exceeds 4, which gives 2 * (10 + 2) = 24. The
  // merges of 5, 3, 2 and 2 numbers make the same 24 steps, wherever the switch to memory falls.
  return 2 * (levels * count + 2 * (count - (int64_t{1} << levels)));
}

bool SortIdTable(CStoreArray& numbers, CExportProgressSink& progress) {
  const int32_t count = numbers.Count();
  if (count < 2) return true;
  CStoreArray spare;
  spare.Create(numbers.Store(), sizeof(int32_t));
  // A table that fits one run is sorted with a spare in memory, so this one stays empty.
  if (count > MAX_SORT_RUN) spare.Resize(count);
  const bool sorted = SortRange(numbers, spare, 0, count - 1, progress);
  spare.Destroy();
  return sorted;
}

}  // namespace tarnwick
