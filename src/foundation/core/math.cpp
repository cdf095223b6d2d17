#include "foundation/core/math.h"

#include <algorithm>

namespace tarnwick {

uint32_t ISqrt64(uint64_t value) {
  // A double holds only 53 bits of the value, so its root may be off by one.
  uint64_t root = std::min<uint64_t>(std::sqrt(static_cast<double>(value)), UINT32_MAX);
  while (root * root > value) --root;
  while (root < UINT32_MAX && (root + 1) * (root + 1) <= value) ++root;
  return static_cast<uint32_t>(root);
}

}  // namespace tarnwick
