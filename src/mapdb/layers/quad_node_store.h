#pragma once

#include <array>
#include <cstdint>

#include "foundation/core/function_ref.h"
#include "foundation/store/record_heap.h"
#include "mapdb/layers/quad_cell.h"

namespace tarnwick {

// Nodes and leaves are numbered from 1.
inline constexpr int32_t NO_QUAD_NODE = 0;

// By quadrant.
using QuadChildren = std::array<int32_t, 4>;

// A tile as a walk meets it.
struct QuadLeaf {
  int32_t node = NO_QUAD_NODE;
  QuadCell cell;
  StoreAddress table;
};

// The stored quadtree of one layer. A node has either children or a leaf, which is the address of a
// feature table; a new node has neither. An id that does not exist raises FATAL_DATA_CORRUPT.
class CQuadNodeStore : public CObject {
 public:
  // Returns false to end the walk.
  using LeafVisit = FunctionRef<bool(const QuadLeaf&)>;

  void Create(const ObjectRef<CStore>& store, int depth);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();

  StoreAddress Address() const { return header_.Address(); }
  const ObjectRef<CStore>& GetStore() const { return header_.Store(); }
  int Depth() const { return header_->Depth(); }
  QuadCell RootCell() const { return {0, 0, Depth()}; }

  // NO_QUAD_NODE while the layer is empty.
  int32_t GetRoot() const { return header_->root; }
  void SetRoot(int32_t node);

  int32_t AllocNode();
  QuadChildren ReadNode(int32_t node) const { return GetNode(node).children; }
  void WriteNode(int32_t node, const QuadChildren& children);
  // The child in a quadrant, or the node of a cell of this tree; made when missing, as are the
  // nodes on the way.
  int32_t MakeChild(int32_t node, int quadrant);
  int32_t MakeNodeFor(const QuadCell& cell);

  // NO_QUAD_NODE for a node without a leaf.
  int32_t GetLeafId(int32_t node) const { return GetNode(node).leaf; }
  StoreAddress ReadLeaf(int32_t leaf) const { return GetLeaf(leaf).table; }
  void SetLeafAddress(int32_t node, StoreAddress table);
  // Undoes the last SetLeafAddress of the node and returns its table.
  StoreAddress TakeLeafAddress(int32_t node);

  // Visit the leaves depth first, quadrants 0 to 3, which is the order of the tile directory: all
  // of them, those whose cell meets the rectangle, or those whose cell and all above it are wanted.
  // False when the visit ended the walk. A tree with a cycle raises FATAL_DATA_CORRUPT.
  bool ForEachLeaf(LeafVisit visit) const;
  bool ForEachLeaf(const Rect& rect, LeafVisit visit) const;
  bool ForEachLeafWhere(FunctionRef<bool(const Rect&)> wanted, LeafVisit visit) const;

 private:
  struct Header {
    auto Fields() { return std::tie(depth, root, nodes, leaves); }
    int Depth() const { return static_cast<uint16_t>(depth); }
    bool IsValid() const { return Depth() <= MAX_QUAD_DEPTH; }

    int32_t depth = 0;  // only the low half counts
    int32_t root = NO_QUAD_NODE;
    StoreAddress nodes;
    StoreAddress leaves;
  };
  struct Node {
    auto Fields() { return std::tie(children, leaf); }

    QuadChildren children = {};
    int32_t leaf = NO_QUAD_NODE;
  };
  struct Leaf {
    auto Fields() { return std::tie(previous, table); }

    int32_t previous = NO_QUAD_NODE;  // the node's leaf before this one was attached
    StoreAddress table;
  };
  class Walk;

  Node GetNode(int32_t node) const;
  Leaf GetLeaf(int32_t leaf) const;

  StoredHeader<Header> header_;
  CRecordHeap nodes_;
  CRecordHeap leaves_;
};

}  // namespace tarnwick
