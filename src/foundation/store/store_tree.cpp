/*
 * Keeps keys in a balanced binary tree of node records that refer to each other by store address.
 * Methods work on copies of nodes, and a change takes effect only when it is written back, so the
 * order of reads and writes matters wherever two copies of one node exist. Insert walks down to a
 * free place, then Rebalance walks back up, counting the new node and calling Restore at most
 * once. Rank and NodeAt use those subtree counts to convert between nodes and positions.
 */
#include "foundation/store/store_tree.h"

namespace tarnwick {
namespace {

constexpr int LEFT = 0;
constexpr int RIGHT = 1;
constexpr int32_t NODE_SIZE = STORED_SIZE_OF<StoreTreeNode>;
// The node's declaration spells its size as a plain 56; this stops the build when a changed field
// list makes the two disagree.
static_assert(StoreTreeNode::MAX_COUNT == INT32_MAX / NODE_SIZE);

constexpr int Opposite(int side) { return 1 - side; }

constexpr StoreTreeNode::Balance HighOn(int side) {
  return side == LEFT ? StoreTreeNode::LEFT_HIGH : StoreTreeNode::RIGHT_HIGH;
}

// Counts the steps of one walk up or down the tree.
class DepthGuard {
 public:
  void Step() { CheckData(++depth_ <= MAX_DEPTH); }

 private:
  // An AVL tree of StoreTreeNode::MAX_COUNT nodes is at most 36 levels deep.
  static constexpr int MAX_DEPTH = 40;

  int depth_ = 0;
};

}  // namespace

void CStoreTree::Create(const ObjectRef<CStore>& store,
                        const ObjectRef<CProbeComparator>& comparator) {
  // The comparator is not stored, so Open must be given one that orders the keys in the same way.
  comparator_ = comparator;
  header_.Create(store);
  header_->node_class = store->Allocator().Alloc(STORED_SIZE_OF<SizeClassRecord>);
  nodes_.Create(store->Device(), header_->node_class, NODE_SIZE);
  header_.Save();
}

void CStoreTree::Open(const ObjectRef<CStore>& store, StoreAddress address,
                      const ObjectRef<CProbeComparator>& comparator) {
  comparator_ = comparator;
  header_.Open(store, address);
  nodes_.Load(store->Device(), header_->node_class);
  CheckData(nodes_.BlockSize() == NODE_SIZE);
}

void CStoreTree::Close() {
  nodes_.Close();
  header_.Close();
  comparator_ = nullptr;
}

void CStoreTree::Destroy() {
  // The header goes last: it holds the address of the size class record and the link to the store,
  // and its own Destroy clears both.
  nodes_.DeleteStreams();
  header_.Store()->Allocator().Free(header_->node_class);
  header_.Destroy();
  Close();
}

StoreTreeNode CStoreTree::ReadNode(StoreAddress node) const {
  const auto stored = header_.Device().ReadValue<StoreTreeNode>(node);
  // Each record carries its own address, so a stray link into the middle of a record, or to
  // another kind of record, is caught here.
  CheckData(stored.header == RecordHeader{node, NODE_SIZE});
  return stored;
}

void CStoreTree::WriteNode(const StoreTreeNode& node) {
  header_.Device().WriteValue(node.header.address, node);
}

StoreAddress CStoreTree::NewNode(StoreKey key) {
  const StoreAddress node = nodes_.Take();
  // The defaults make it a leaf: count 1, EVEN, no parent or children. Insert relies on this and
  // sets only the parent.
  WriteNode({.header = {node, NODE_SIZE}, .key = key});
  return node;
}

void CStoreTree::FreeNode(StoreAddress node) { nodes_.GiveBack(node); }

int32_t CStoreTree::Insert(StoreAddress node, bool allow_duplicates) {
  StoreTreeNode added = ReadNode(node);
  StoreTreeNode parent;
  int side = LEFT;
  // A step to the right passes a subtree except for its right part, which is entered next.
  int32_t position = 0;
  DepthGuard depth;
  for (StoreAddress at = Root(); !at.IsNone(); at = parent.child[side]) {
    depth.Step();
    parent = ReadNode(at);
    // Example: at a root of 3 nodes, going right adds 3; its right child of 1 node then takes 1
    // off, leaving the 2 nodes passed. Going right again adds 1, so the new node gets position 3.
    if (side == RIGHT) position -= parent.count;
    const int order = comparator_->Compare(parent.key, added.key);
    // Nothing has been written yet, so the tree is untouched and the caller still has the unlinked
    // node to give back.
    if (order == 0 && !allow_duplicates) return -1;
    side = order <= 0 ? RIGHT : LEFT;
    if (side == RIGHT) position += parent.count;
  }

  added.parent = parent.header.address;
  WriteNode(added);
  if (added.parent.IsNone()) {
    ReplaceChild({}, {}, node);
  } else {
    parent.child[side] = node;
    WriteNode(parent);
    Rebalance(added.parent, node);
  }
  return position;
}

// Without a parent, the child is the root.
void CStoreTree::ReplaceChild(StoreAddress parent, StoreAddress old_child, StoreAddress new_child) {
  if (parent.IsNone()) {
    header_->root = new_child;
    header_.Save();
    return;
  }
  StoreTreeNode node = ReadNode(parent);
  node.child[node.child[LEFT] == old_child ? LEFT : RIGHT] = new_child;
  WriteNode(node);
}

// Walks up from a new leaf: every ancestor counts one node more, and balances change for as long as
// the subtree below has become higher.
void CStoreTree::Rebalance(StoreAddress parent, StoreAddress grown_child) {
  bool higher = true;
  for (DepthGuard depth; !parent.IsNone(); depth.Step()) {
    StoreTreeNode node = ReadNode(parent);
    const int side = node.child[LEFT] == grown_child ? LEFT : RIGHT;
    grown_child = parent;
    // Read before Restore, which changes the parent of this node when it sinks.
    parent = node.parent;
    ++node.count;
    if (higher && node.balance == HighOn(side)) {
      Restore(node, side);
      // A rotation brings the subtree back to its old height. From here on only counts change, so
      // it does no harm that grown_child no longer names the subtree's top and `side` may be
      // wrong.
      higher = false;
      continue;
    }
    if (higher) {
      // An even node becomes high on the grown side and passes the growth on; one that was high on
      // the other side becomes even and absorbs it.
      higher = node.balance == StoreTreeNode::EVEN;
      node.balance = higher ? HighOn(side) : StoreTreeNode::EVEN;
    }
    WriteNode(node);
  }
}

// Rotates a node that is two levels higher on one side back into balance.
void CStoreTree::Restore(StoreTreeNode& node, int heavy_side) {
  constexpr auto EVEN = StoreTreeNode::EVEN;
  const int light_side = Opposite(heavy_side);
  StoreTreeNode child = ReadNode(node.child[heavy_side]);
  // The outer part of the child has grown, so one rotation is enough. Otherwise the inner part
  // has, and the grandchild must rise twice.
  if (child.balance != HighOn(light_side)) {
    node.balance = child.balance = EVEN;
    Rotate(node, child, heavy_side);
    return;
  }
  StoreTreeNode grandchild = ReadNode(child.child[light_side]);
  // The grandchild's two parts are shared out between child and node, and whichever gets the
  // shallower part stays high on its other side. Inserting 30, 10, 20 makes 20 an even grandchild,
  // so 10 and 30 both end even below it.
  child.balance = grandchild.balance == HighOn(light_side) ? HighOn(heavy_side) : EVEN;
  node.balance = grandchild.balance == HighOn(heavy_side) ? HighOn(light_side) : EVEN;
  grandchild.balance = EVEN;
  // This updates the stored node but not the copy in `node`. The stale link in the copy is
  // replaced by the second rotation before the copy is written.
  Rotate(child, grandchild, light_side);
  Rotate(node, grandchild, heavy_side);
}

// Lifts `rising`, the child of `sinking` on `side`, into its parent's place and writes both.
void CStoreTree::Rotate(StoreTreeNode& sinking, StoreTreeNode& rising, int side) {
  const StoreAddress inner = rising.child[Opposite(side)];
  int32_t inner_count = 0;
  if (!inner.IsNone()) {
    StoreTreeNode moved = ReadNode(inner);
    moved.parent = sinking.header.address;
    inner_count = moved.count;
    WriteNode(moved);
  }
  // Needs the old parent of `sinking`, so it comes before the links below are changed.
  ReplaceChild(sinking.parent, sinking.header.address, rising.header.address);

  const int32_t total = sinking.count;
  // Example: with 6 nodes under `sinking`, 4 under `rising` and 1 under `inner`, `sinking` keeps 6
  // - 4 + 1 = 3 and `rising` takes over all 6.
  sinking.count = total - rising.count + inner_count;
  rising.count = total;
  sinking.child[side] = inner;
  rising.child[Opposite(side)] = sinking.header.address;
  rising.parent = sinking.parent;
  sinking.parent = rising.header.address;
  WriteNode(sinking);
  WriteNode(rising);
}

int32_t CStoreTree::SubtreeCount(StoreAddress node) const {
  return node.IsNone() ? 0 : ReadNode(node).count;
}

int32_t CStoreTree::Rank(StoreAddress node) const {
  StoreTreeNode below = ReadNode(node);
  int32_t position = SubtreeCount(below.child[LEFT]);
  for (DepthGuard depth; !below.parent.IsNone(); depth.Step()) {
    const StoreTreeNode above = ReadNode(below.parent);
    if (above.child[LEFT] != below.header.address) {
      CheckData(above.child[RIGHT] == below.header.address);
      // Coming up from the right, the node above and its left part lie before. With counts 6 above
      // and 2 below, that is 4 more.
      position += above.count - below.count;
    }
    below = above;
  }
  return position;
}

StoreAddress CStoreTree::NodeAt(int32_t position) const {
  if (position < 0) return {};
  StoreAddress at = Root();
  for (DepthGuard depth; !at.IsNone(); depth.Step()) {
    const StoreTreeNode node = ReadNode(at);
    const int32_t before = SubtreeCount(node.child[LEFT]);
    if (position == before) break;
    at = node.child[position < before ? LEFT : RIGHT];
    // Positions restart at 0 in the right part: with 3 nodes on the left, position 4 becomes 0
    // there. A position past the end runs off the right edge and gives none.
    if (position > before) position -= before + 1;
  }
  return at;
}

namespace {

// The node farthest toward `side` among those for which `compare` gives 0; without one, the nearest
// node on that side of where it would be.
template <typename Compare>
StoreAddress Search(const CStoreTree& tree, int side, Compare compare) {
  StoreAddress equal;
  StoreAddress nearest;
  StoreAddress at = tree.Root();
  for (DepthGuard depth; !at.IsNone(); depth.Step()) {
    const StoreTreeNode node = tree.ReadNode(at);
    const int order = compare(node.key);
    // An equal node does not end the walk, as more equal ones may lie farther toward `side`. Among
    // 10, 20, 20, 30, FindByKey gives the second 20 for 20, and 30 for 25.
    const int toward = order == 0 ? side : order > 0 ? LEFT : RIGHT;
    if (order == 0) equal = at;
    if (toward != side) nearest = at;
    at = node.child[toward];
  }
  return equal.IsNone() ? nearest : equal;
}

}  // namespace

StoreAddress CStoreTree::FindByProbe(const void* probe) const {
  return Search(*this, LEFT, [&](StoreKey key) { return comparator_->CompareProbe(key, probe); });
}

StoreAddress CStoreTree::FindByKey(StoreKey key) const {
  return Search(*this, RIGHT, [&](StoreKey other) { return comparator_->Compare(other, key); });
}

}  // namespace tarnwick
