#pragma once

#include <cstdint>

namespace tarnwick {

// Bisects anything that can be read by index, such as a stored array: the first index from 0 to
// `count` for which `is_before` is false. It must be true for all indexes before that one.
template <typename IsBefore>
int32_t FirstIndexNotBefore(int32_t count, IsBefore is_before) {
  int32_t low = 0;
  int32_t high = count;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (is_before(middle)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace tarnwick
