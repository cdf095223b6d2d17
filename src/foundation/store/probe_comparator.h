#pragma once

#include <cstdint>

#include "foundation/core/object.h"

namespace tarnwick {

// A key of a CStoreIndex: usually the number of an item or record that the comparator looks up.
using StoreKey = int64_t;

// The order of an index. Results are -1, 0 or 1 as the first argument is before, equal to or after
// the second.
class CProbeComparator : public CObject {
 public:
  virtual int Compare(StoreKey a, StoreKey b) = 0;
  // The probe is whatever the index is searched with, such as a text or a point.
  virtual int CompareProbe(StoreKey key, const void* probe) = 0;
};

}  // namespace tarnwick
