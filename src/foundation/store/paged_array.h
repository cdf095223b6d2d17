// Arrays of a fixed length that are cut into pages, so that none needs one large allocation.
// Entries start as zero, and indexes are trusted.
#pragma once

#include <algorithm>
#include <cstdint>

#include "foundation/containers/array.h"

namespace tarnwick {

template <typename T>
class CPagedArray {
 public:
  using PageDirectory = CBufferArray<T>;

  CPagedArray() = default;
  explicit CPagedArray(int32_t count) {
    for (; count > 0; count -= PER_PAGE) pages_.Append(SharedBuffer<T>(std::min(count, PER_PAGE)));
  }

  T& operator[](int32_t index) { return pages_[index / PER_PAGE][index % PER_PAGE]; }
  T operator[](int32_t index) const { return pages_[index / PER_PAGE][index % PER_PAGE]; }

  // The entries in order, for reading and writing them in bulk.
  const PageDirectory& Pages() const { return pages_; }

 private:
  static constexpr int32_t PAGE_BYTES = 32768;
  static constexpr int32_t PER_PAGE = PAGE_BYTES / sizeof(T);

  PageDirectory pages_;
};

using CPagedArray16 = CPagedArray<uint16_t>;
using CPagedArray64 = CPagedArray<int64_t>;

class CBitArray {
 public:
  static constexpr int32_t WordsFor(int32_t bits) { return bits / WORD_BITS + 1; }

  CBitArray() = default;
  explicit CBitArray(int32_t bits) : words_(WordsFor(bits)) {}

  bool Test(int32_t bit) const { return (words_[bit / WORD_BITS] >> (bit % WORD_BITS) & 1) != 0; }
  void Set(int32_t bit) { words_[bit / WORD_BITS] |= 1u << (bit % WORD_BITS); }

  const CPagedArray<uint32_t>& Words() const { return words_; }

 private:
  static constexpr int32_t WORD_BITS = 32;

  CPagedArray<uint32_t> words_;
};

}  // namespace tarnwick
