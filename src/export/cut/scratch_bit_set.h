#pragma once

#include "foundation/store/store.h"

namespace tarnwick {

// A fixed number of bits, all clear at first. Bit numbers are trusted.
class CBitSet : public CObject {
 public:
  virtual bool Test(int32_t bit) const = 0;
  virtual void Set(int32_t bit) = 0;
};

// 4 MB of bits. The size's remainder in its last word does not count.
inline constexpr int32_t MAX_BITS_IN_MEMORY = 0x2000000;

// A larger set lies in the scratch store until it is released.
ObjectRef<CBitSet> CreateBitSet(int32_t size, const ObjectRef<CStore>& scratch);

}  // namespace tarnwick
