/*
 * Stores sorted keys in one vector, as the storage half of the base class. The base class turns a
 * key into an index through CountBelow and passes it to InsertAt or RemoveAt. The vector compares
 * nothing itself, so the order rests on Insert choosing the index.
 */
#pragma once

#include <algorithm>

#include "foundation/containers/array.h"
#include "foundation/containers/sorted_collection.h"

namespace tarnwick {

// A sorted collection in contiguous storage: bisection to find, linear time to insert and remove.
template <typename Key>
class CSortedArray : public CSortedCollection<Key> {
 public:
  explicit CSortedArray(Duplicates duplicates = REFUSE_DUPLICATES,
                        ObjectRef<CComparator<Key>> comparator = DefaultComparator<Key>())
      : CSortedCollection<Key>(duplicates, std::move(comparator)) {}

  int Count() const final { return keys_.Count(); }
  const Key& At(int index) const final { return keys_[index]; }
  Key RemoveAt(int index) final { return keys_.TakeAt(index); }
  void Clear() final { keys_.Clear(); }
  const Key* begin() const { return keys_.begin(); }
  const Key* end() const { return keys_.end(); }

 private:
  int CountBelow(const Key& key, int limit) const final {
    // With 2, 4, 4, 7 held and 4 sought, limit 0 counts 1 key and limit 1 counts 3: the two ends
    // of the equal run.
    const auto below = [&](const Key& held) { return this->Compare(held, key) < limit; };
    return static_cast<int>(std::partition_point(begin(), end(), below) - begin());
  }
  void InsertAt(int index, Key key) final { keys_.InsertAt(index, std::move(key)); }

  CVector<Key> keys_;
};

using CStringSortedArray = CSortedArray<String>;

inline CSortedArray<uint16_t> ToSortedU16Array(const CSortedCollection<uint16_t>& source) {
  CSortedArray<uint16_t> sorted(Duplicates{source.AllowsDuplicates()});
  // Inserting one by one puts the keys in the default order, whatever comparator the source
  // follows.
  for (int i = 0; i < source.Count(); ++i) sorted.Insert(source.At(i));
  return sorted;
}

}  // namespace tarnwick
