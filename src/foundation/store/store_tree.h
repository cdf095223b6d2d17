#pragma once

#include <cstdint>

#include "foundation/store/probe_comparator.h"
#include "foundation/store/size_class.h"
#include "foundation/store/stored_header.h"

namespace tarnwick {

struct StoreTreeNode {
  enum Balance : uint8_t { LEFT_HIGH = 0, EVEN = 1, RIGHT_HIGH = 2 };
  static constexpr int32_t MAX_COUNT = INT32_MAX / 56;  // As many nodes as one stream holds.

  auto Fields() {
    return std::tie(header, balance, RESERVED<3>, parent, child, count, RESERVED<4>, key);
  }
  bool IsValid() const { return balance <= RIGHT_HIGH && count > 0 && count <= MAX_COUNT; }

  RecordHeader header;
  Balance balance = EVEN;
  StoreAddress parent;
  std::array<StoreAddress, 2> child;  // Left, right.
  int32_t count = 1;                  // Nodes in the subtree rooted here.
  StoreKey key = 0;
};

// A persistent AVL tree whose nodes count their subtrees, so that a key's position costs one walk
// from the root. Nodes are only added. Links that run deeper than any balanced tree can (a cycle,
// say) raise FATAL_DATA_CORRUPT.
class CStoreTree : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store, const ObjectRef<CProbeComparator>& comparator);
  void Open(const ObjectRef<CStore>& store, StoreAddress address,
            const ObjectRef<CProbeComparator>& comparator);
  void Close();
  void Destroy();

  StoreAddress Address() const { return header_.Address(); }
  StoreAddress Root() const { return header_->root; }
  StoreTreeNode ReadNode(StoreAddress node) const;

  // A node that is not yet part of the tree.
  StoreAddress NewNode(StoreKey key);
  // Gives back a node that was not inserted.
  void FreeNode(StoreAddress node);
  // Links a new node in after all equal keys and returns its position; -1, and nothing changes,
  // when an equal key exists and duplicates are not allowed.
  int32_t Insert(StoreAddress node, bool allow_duplicates);

  int32_t Count() const { return SubtreeCount(Root()); }
  // 0 for none.
  int32_t SubtreeCount(StoreAddress node) const;
  // The node's position in key order.
  int32_t Rank(StoreAddress node) const;
  // None when the position is out of range.
  StoreAddress NodeAt(int32_t position) const;
  // The first node equal to the probe, else the last one before it, else none.
  StoreAddress FindByProbe(const void* probe) const;
  // The last node equal to the key, else the first one after it, else none.
  StoreAddress FindByKey(StoreKey key) const;

 private:
  struct Header {
    auto Fields() { return std::tie(node_class, root); }

    StoreAddress node_class;
    StoreAddress root;
  };

  void WriteNode(const StoreTreeNode& node);
  void ReplaceChild(StoreAddress parent, StoreAddress old_child, StoreAddress new_child);
  void Rebalance(StoreAddress parent, StoreAddress grown_child);
  void Restore(StoreTreeNode& node, int heavy_side);
  void Rotate(StoreTreeNode& sinking, StoreTreeNode& rising, int side);

  StoredHeader<Header> header_;
  CSizeClass nodes_;
  ObjectRef<CProbeComparator> comparator_;
};

}  // namespace tarnwick
