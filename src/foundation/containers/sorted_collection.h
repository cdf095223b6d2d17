#pragma once

#include <utility>

#include "foundation/containers/comparator.h"

namespace tarnwick {

enum Duplicates : bool { REFUSE_DUPLICATES = false, ALLOW_DUPLICATES = true };

// Keys in the order of a comparator, found by key or by index. A search gives -1 for "none".
// CSortedArray looks up fastest; CSortedTree suits large sets that change often.
template <typename Key>
class CSortedCollection : public CObject {
 public:
  virtual int Count() const = 0;
  virtual const Key& At(int index) const = 0;
  virtual Key RemoveAt(int index) = 0;
  virtual void Clear() = 0;

  bool IsEmpty() const { return Count() == 0; }
  bool AllowsDuplicates() const { return duplicates_; }

  // The key goes after its equals. Returns its index, or -1 for a refused duplicate.
  int Insert(Key key) {
    const int index = UpperBound(key);
    if (!duplicates_ && IsKeyAt(index - 1, key)) return -1;
    InsertAt(index, std::move(key));
    return index;
  }
  // Removes the last of the equal keys and returns the index that it had.
  int Remove(const Key& key) {
    const int index = FindLast(key);
    if (index >= 0) RemoveAt(index);
    return index;
  }

  // The first of the equal keys.
  int Find(const Key& key) const {
    const int index = LowerBound(key);
    return IsKeyAt(index, key) ? index : -1;
  }
  int FindLast(const Key& key) const {
    const int index = UpperBound(key) - 1;
    return IsKeyAt(index, key) ? index : -1;
  }
  bool Contains(const Key& key) const { return Find(key) >= 0; }

  // The first key equal to `key`, else the last smaller one. `key` becomes the key found.
  int FindFloor(Key& key) const {
    const int index = LowerBound(key);
    return Fetch(IsKeyAt(index, key) ? index : index - 1, key);
  }
  // The last key equal to `key`, else the first greater one. `key` becomes the key found.
  int FindCeiling(Key& key) const {
    const int index = UpperBound(key);
    return Fetch(IsKeyAt(index - 1, key) ? index - 1 : index, key);
  }

  // How many keys are smaller than `key`, and how many are not greater.
  int LowerBound(const Key& key) const { return CountBelow(key, 0); }
  int UpperBound(const Key& key) const { return CountBelow(key, 1); }

 protected:
  CSortedCollection(Duplicates duplicates, ObjectRef<CComparator<Key>> comparator)
      : duplicates_(duplicates), comparator_(std::move(comparator)) {}

  int Compare(const Key& a, const Key& b) const { return comparator_->Compare(a, b); }

 private:
  // How many keys compare to `key` with a result below `limit`.
  virtual int CountBelow(const Key& key, int limit) const = 0;
  virtual void InsertAt(int index, Key key) = 0;

  bool IsKeyAt(int index, const Key& key) const {
    return index >= 0 && index < Count() && Compare(At(index), key) == 0;
  }
  int Fetch(int index, Key& key) const {
    if (index < 0 || index >= Count()) return -1;
    key = At(index);
    return index;
  }

  Duplicates duplicates_;
  ObjectRef<CComparator<Key>> comparator_;
};

}  // namespace tarnwick
