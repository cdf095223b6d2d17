// The merge sort of arrays. Elements that compare equal come out in the reverse of their order,
// which the order of search results relies on.
#pragma once

#include "foundation/containers/array.h"
#include "foundation/containers/comparator.h"

namespace tarnwick {

// Sorts the elements first to last inclusive, with room for as many in `scratch`.
template <typename T>
void MergeSortSplit(CArray<T>& array, int first, int last, const CComparator<T>& comparator,
                    T* scratch) {
  if (first >= last) return;
  const int middle = first + (last - first) / 2;
  MergeSortSplit(array, first, middle, comparator, scratch);
  MergeSortSplit(array, middle + 1, last, comparator, scratch);

  int left = first;
  int right = middle + 1;
  for (int i = 0; i <= last - first; ++i) {
    const bool take_left =
        right > last || (left <= middle && comparator.Compare(array.At(left), array.At(right)) < 0);
    scratch[i] = std::move(array.At(take_left ? left++ : right++));
  }
  for (int i = first; i <= last; ++i) array.At(i) = std::move(scratch[i - first]);
}

template <typename T>
void MergeSortRange(CArray<T>& array, int first, int last, const CComparator<T>& comparator) {
  if (first >= last) return;
  const SharedBuffer<T> scratch(last - first + 1);
  MergeSortSplit(array, first, last, comparator, scratch.Data());
}

// Sorts a whole array by a function whose result is negative, zero or positive.
template <typename T, typename Function>
void MergeSort(CArray<T>& array, Function compare) {
  MergeSortRange(array, 0, array.Count() - 1, *MakeComparator<T>(std::move(compare)));
}

inline void SortIntArray(CArray<int32_t>& array) {
  MergeSortRange(array, 0, array.Count() - 1, *DefaultComparator<int32_t>());
}

// By y, then by x.
inline void SortPairArray(CArray<Point>& array) {
  MergeSortRange(array, 0, array.Count() - 1, *DefaultComparator<Point>());
}

}  // namespace tarnwick
