// A balanced tree that is ordered by position and knows no keys. Every node counts its subtree, so
// a node's position and the node at a position are found in logarithmic time.
#pragma once

#include <memory>
#include <utility>

#include "foundation/core/fatal.h"
#include "foundation/core/pool.h"

namespace tarnwick {

struct AvlNode {
  static constexpr int LEFT = 0;
  static constexpr int RIGHT = 1;

  AvlNode* parent = nullptr;
  AvlNode* child[2] = {};
  int count = 1;    // nodes in this subtree
  int balance = 0;  // the height of the right subtree less that of the left
};

inline int AvlSize(const AvlNode* root) { return root ? root->count : 0; }
int AvlIndexOf(const AvlNode* node);
// Null when the index is out of range.
AvlNode* AvlNodeAt(AvlNode* root, int index);
// Null after the last node.
AvlNode* AvlNext(AvlNode* node);

// These take a fresh node and keep `root` up to date.
void AvlInsertBefore(AvlNode*& root, AvlNode* at, AvlNode* node);
void AvlInsertAfter(AvlNode*& root, AvlNode* at, AvlNode* node);
void AvlAppend(AvlNode*& root, AvlNode* node);
void AvlRemove(AvlNode*& root, AvlNode* node);

// The storage of a tree collection: elements in tree nodes from a pool. An element keeps its
// address for as long as it is in the tree.
template <typename T>
class NodeTree {
 public:
  class Iterator {
   public:
    explicit Iterator(AvlNode* node) : node_(node) {}
    T& operator*() const { return ElementOf(node_); }
    void operator++() { node_ = AvlNext(node_); }
    bool operator==(const Iterator&) const = default;

   private:
    AvlNode* node_;
  };

  NodeTree() = default;
  ~NodeTree() { Clear(); }

  static T& ElementOf(AvlNode* node) { return static_cast<Node*>(node)->element; }

  AvlNode* Root() const { return root_; }
  int Count() const { return AvlSize(root_); }
  AvlNode* NodeAt(int index) const {
    TW_ASSERT(index >= 0 && index < Count());
    return AvlNodeAt(root_, index);
  }
  Iterator begin() const { return Iterator(AvlNodeAt(root_, 0)); }
  Iterator end() const { return Iterator(nullptr); }

  AvlNode* InsertAt(int index, T element) {
    AvlNode* node = new (pool_.Alloc()) Node{{}, std::move(element)};
    if (index == Count()) {
      AvlAppend(root_, node);
    } else {
      AvlInsertBefore(root_, NodeAt(index), node);
    }
    return node;
  }
  T Take(AvlNode* node) {
    AvlRemove(root_, node);
    T element = std::move(ElementOf(node));
    Destroy(node);
    return element;
  }
  void Clear() { DestroySubtree(std::exchange(root_, nullptr)); }

 private:
  struct Node : AvlNode {
    T element;
  };

  void Destroy(AvlNode* node) {
    std::destroy_at(static_cast<Node*>(node));
    pool_.Free(node);
  }
  void DestroySubtree(AvlNode* node) {
    if (!node) return;
    for (AvlNode* child : node->child) DestroySubtree(child);
    Destroy(node);
  }

  Pool pool_{sizeof(Node)};
  AvlNode* root_ = nullptr;
};

}  // namespace tarnwick
