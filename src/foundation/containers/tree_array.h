#pragma once

#include "foundation/containers/array.h"
#include "foundation/containers/avl_tree.h"

namespace tarnwick {

// An array that inserts, removes and reads at any index in logarithmic time. Removed elements are
// released at once.
template <typename T>
class CTreeArray : public CArray<T> {
 public:
  void InsertAt(int index, T element) final { tree_.InsertAt(index, std::move(element)); }
  void Append(T element) { InsertAt(Count(), std::move(element)); }
  void RemoveAt(int index) final { TakeAt(index); }
  T TakeAt(int index) { return tree_.Take(tree_.NodeAt(index)); }
  void Clear() { tree_.Clear(); }

  T& At(int index) final { return tree_.ElementOf(tree_.NodeAt(index)); }
  const T& At(int index) const final { return tree_.ElementOf(tree_.NodeAt(index)); }
  int Count() const final { return tree_.Count(); }
  auto begin() const { return tree_.begin(); }
  auto end() const { return tree_.end(); }

 private:
  NodeTree<T> tree_;
};

}  // namespace tarnwick
