// The orders that sorted collections and sorts follow.
#pragma once

#include <concepts>
#include <utility>

#include "foundation/core/geometry.h"
#include "foundation/core/math.h"
#include "foundation/core/object.h"
#include "foundation/core/text.h"

namespace tarnwick {

template <typename Key>
class CComparator : public CObject {
 public:
  // -1 when a orders before b, 0 when they are equal, else 1.
  virtual int Compare(const Key& a, const Key& b) const = 0;
};

// A comparator from a function or lambda whose result is negative, zero or positive, such as
// StrCollate or ComparePolarAngle.
template <typename Key, typename Function>
ObjectRef<CComparator<Key>> MakeComparator(Function function) {
  class Comparator : public CComparator<Key> {
   public:
    explicit Comparator(Function function) : function_(std::move(function)) {}
    int Compare(const Key& a, const Key& b) const override {
      return CompareValues<int64_t>(function_(a, b), 0);
    }

   private:
    Function function_;
  };
  return MakeRef<Comparator>(std::move(function));
}

// The default order of a key: its operator<, texts by their bytes, and pairs by y, then by x.
template <std::totally_ordered Key>
int DefaultCompare(const Key& a, const Key& b) {
  return (b < a) - (a < b);
}
inline int DefaultCompare(const String& a, const String& b) { return StrCompare(a, b, true); }
inline int DefaultCompare(Point a, Point b) {
  return a.y != b.y ? CompareValues(a.y, b.y) : CompareValues(a.x, b.x);
}

template <typename Key>
ObjectRef<CComparator<Key>> DefaultComparator() {
  return MakeComparator<Key>([](const Key& a, const Key& b) { return DefaultCompare(a, b); });
}

}  // namespace tarnwick
