#pragma once

#include <cstdint>

#include "foundation/core/shared_buffer.h"

namespace tarnwick {

// A fixed number of bits, all clear at first. Copies share them.
class BitSet {
 public:
  BitSet() = default;
  explicit BitSet(int count) { Init(count); }

  void Init(int count) {
    words_ = SharedBuffer<uint32_t>((count >> 5) + 1);
    count_ = count;
  }
  int Count() const { return count_; }

  bool Test(int bit) const { return (Word(bit) & Mask(bit)) != 0; }
  void Set(int bit) { Word(bit) |= Mask(bit); }
  void Clear(int bit) { Word(bit) &= ~Mask(bit); }
  // Sets the bit and tells whether it was set before.
  bool TestAndSet(int bit) {
    const bool was_set = Test(bit);
    Set(bit);
    return was_set;
  }

 private:
  static uint32_t Mask(int bit) { return 1u << (bit & 31); }
  uint32_t& Word(int bit) const {
    TW_ASSERT(bit >= 0 && bit < count_);
    return words_[bit >> 5];
  }

  SharedBuffer<uint32_t> words_;
  int count_ = 0;
};

}  // namespace tarnwick
