/*
 * Keeps a quadtree in two record heaps, one of nodes and one of leaves, which refer to each other
 * by id. MakeNodeFor goes down from the root and fills in missing nodes; SetLeafAddress and
 * TakeLeafAddress hang a table on a node or take it off. The ForEachLeaf variants all end in a
 * recursive Walk. Nodes are handled as copies, so a change counts once it is set back in the heap.
 */
#include "mapdb/layers/quad_node_store.h"

#include "mapdb/geometry/quadrant_split.h"

namespace tarnwick {
namespace {

int32_t SlotOf(int32_t id) {
  // Id 1 is slot 0. NO_QUAD_NODE and negative ids fail here, before they can index a heap.
  CheckData(id > 0);
  return id - 1;
}

}  // namespace

class CQuadNodeStore::Walk {
 public:
  Walk(const CQuadNodeStore& tree, FunctionRef<bool(const Rect&)> wanted, LeafVisit visit)
      : tree_(tree), wanted_(wanted), visit_(visit), nodes_left_(tree.nodes_.SlotCount()) {}

  // Returns false once a visit has ended the walk. A missing or unwanted cell gives true, so that
  // its siblings still get their turn.
  bool From(int32_t id, const QuadCell& cell) {
    if (id == NO_QUAD_NODE || !wanted_(cell.Bounds())) return true;
    CheckData(nodes_left_-- > 0);  // a tree reaches no node twice
    const Node node = tree_.GetNode(id);
    if (node.leaf != NO_QUAD_NODE) return visit_({id, cell, tree_.ReadLeaf(node.leaf)});
    for (int quadrant = 0; quadrant < QUADRANT_COUNT; ++quadrant) {
      if (node.children[quadrant] == NO_QUAD_NODE) continue;
      // A cell of side 1 has no quadrants. The check also limits the recursion to the depth of the
      // tree.
      CheckData(cell.level > 0);
      if (!From(node.children[quadrant], cell.Child(quadrant))) return false;
    }
    return true;
  }

 private:
  const CQuadNodeStore& tree_;
  FunctionRef<bool(const Rect&)> wanted_;
  LeafVisit visit_;
  int32_t nodes_left_;
};

void CQuadNodeStore::Create(const ObjectRef<CStore>& store, int depth) {
  TW_ASSERT(depth >= 0 && depth <= MAX_QUAD_DEPTH);
  header_.Create(store);
  nodes_.Create(store, STORED_SIZE_OF<Node>);
  leaves_.Create(store, STORED_SIZE_OF<Leaf>);
  *header_ = {depth, NO_QUAD_NODE, nodes_.Address(), leaves_.Address()};
  header_.Save();
}

void CQuadNodeStore::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  nodes_.Open(store, header_->nodes, STORED_SIZE_OF<Node>);
  leaves_.Open(store, header_->leaves, STORED_SIZE_OF<Leaf>);
}

void CQuadNodeStore::Close() {
  nodes_.Close();
  leaves_.Close();
  header_.Close();
}

void CQuadNodeStore::SetRoot(int32_t node) {
  header_->root = node;
  header_.Save();
}

CQuadNodeStore::Node CQuadNodeStore::GetNode(int32_t node) const {
  return nodes_.Get<Node>(SlotOf(node));
}

CQuadNodeStore::Leaf CQuadNodeStore::GetLeaf(int32_t leaf) const {
  return leaves_.Get<Leaf>(SlotOf(leaf));
}

int32_t CQuadNodeStore::AllocNode() {
  const int32_t slot = nodes_.AllocSlot();
  nodes_.Set(slot, Node{});
  return slot + 1;
}

void CQuadNodeStore::WriteNode(int32_t node, const QuadChildren& children) {
  // A node is written whole, so its leaf id is read back first; without that, new children would
  // detach the leaf.
  nodes_.Set(SlotOf(node), Node{children, GetLeafId(node)});
}

int32_t CQuadNodeStore::MakeChild(int32_t node, int quadrant) {
  QuadChildren children = ReadNode(node);
  if (children[quadrant] == NO_QUAD_NODE) {
    children[quadrant] = AllocNode();
    WriteNode(node, children);
  }
  return children[quadrant];
}

int32_t CQuadNodeStore::MakeNodeFor(const QuadCell& cell) {
  if (GetRoot() == NO_QUAD_NODE) SetRoot(AllocNode());
  int32_t node = GetRoot();
  QuadCell reached = RootCell();
  while (reached.level > cell.level) {
    // The cell's north-west corner picks the quadrant at each level. In a tree of depth 3, a cell
    // of level 1 at (5, 0) leads north-east and then north-west to the cell at (4, 0), so the
    // check after the loop raises.
    const int quadrant = PointQuadrant({cell.x, cell.y}, reached.Centre());
    node = MakeChild(node, quadrant);
    reached = reached.Child(quadrant);
  }
  CheckData(reached == cell);  // fails for a cell taken from a deeper tree
  return node;
}

void CQuadNodeStore::SetLeafAddress(int32_t node, StoreAddress table) {
  const Node old = GetNode(node);
  // A node's leaves form a stack through previous. If leaf 3 is attached and slot 6 is allocated,
  // leaf 7 gets previous 3; TakeLeafAddress then returns the table of 7 and puts 3 back.
  const int32_t slot = leaves_.AllocSlot();
  leaves_.Set(slot, Leaf{old.leaf, table});
  nodes_.Set(SlotOf(node), Node{old.children, slot + 1});
}

StoreAddress CQuadNodeStore::TakeLeafAddress(int32_t node) {
  const Node old = GetNode(node);
  // Read before its slot is freed. A node without a leaf fails here, on id 0.
  const Leaf leaf = GetLeaf(old.leaf);
  leaves_.FreeSlot(SlotOf(old.leaf));
  nodes_.Set(SlotOf(node), Node{old.children, leaf.previous});
  return leaf.table;
}

bool CQuadNodeStore::ForEachLeaf(LeafVisit visit) const {
  return ForEachLeaf(RootCell().Bounds(), visit);
}

bool CQuadNodeStore::ForEachLeaf(const Rect& rect, LeafVisit visit) const {
  return ForEachLeafWhere([&](const Rect& cell) { return RectsIntersect(cell, rect); }, visit);
}

bool CQuadNodeStore::ForEachLeafWhere(FunctionRef<bool(const Rect&)> wanted,
                                      LeafVisit visit) const {
  return Walk(*this, wanted, visit).From(GetRoot(), RootCell());
}

}  // namespace tarnwick
