/*
 * Keeps keys in a tree addressed by position, so the index that a search yields also serves to
 * read and remove. CountBelow is the one place here that compares keys. InsertAt takes its index
 * as given, and a wrong one would break the order that later searches descend by.
 */
#pragma once

#include "foundation/containers/avl_tree.h"
#include "foundation/containers/sorted_collection.h"

namespace tarnwick {

// A sorted collection in a balanced tree: every operation takes logarithmic time.
template <typename Key>
class CSortedTree : public CSortedCollection<Key> {
 public:
  explicit CSortedTree(Duplicates duplicates = REFUSE_DUPLICATES,
                       ObjectRef<CComparator<Key>> comparator = DefaultComparator<Key>())
      : CSortedCollection<Key>(duplicates, std::move(comparator)) {}

  int Count() const final { return tree_.Count(); }
  const Key& At(int index) const final { return tree_.ElementOf(tree_.NodeAt(index)); }
  Key RemoveAt(int index) final { return tree_.Take(tree_.NodeAt(index)); }
  void Clear() final { tree_.Clear(); }
  auto begin() const { return tree_.begin(); }
  auto end() const { return tree_.end(); }

 private:
  int CountBelow(const Key& key, int limit) const final {
    int count = 0;
    for (AvlNode* node = tree_.Root(); node;) {
      const bool below = this->Compare(tree_.ElementOf(node), key) < limit;
      // A key below the limit brings its left subtree along. With 3 above 1 and 5, seeking 5 with
      // limit 0 counts 1 + 1 at 3, goes right and adds nothing at 5, which gives 2.
      if (below) count += AvlSize(node->child[AvlNode::LEFT]) + 1;
      node = node->child[below ? AvlNode::RIGHT : AvlNode::LEFT];
    }
    return count;
  }
  void InsertAt(int index, Key key) final { tree_.InsertAt(index, std::move(key)); }

  NodeTree<Key> tree_;
};

using CStringSet = CSortedTree<String>;

}  // namespace tarnwick
