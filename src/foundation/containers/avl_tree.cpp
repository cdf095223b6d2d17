/*
 * Keeps an AVL tree balanced through links inside the nodes, and derives positions from the
 * subtree counts. A change first relinks, then corrects the counts up to the root, and then climbs
 * to adjust balances until a subtree has kept its height. `root` is passed by reference because a
 * rotation or removal can put another node on top. Nodes are neither allocated nor freed here;
 * that is up to the owner.
 */
#include "foundation/containers/avl_tree.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr int LEFT = AvlNode::LEFT;
constexpr int RIGHT = AvlNode::RIGHT;

// What a level gained on that side adds to the balance.
int Lean(int side) { return side == RIGHT ? 1 : -1; }

int SideOf(const AvlNode* node) { return node->parent->child[RIGHT] == node ? RIGHT : LEFT; }

AvlNode* Outermost(AvlNode* node, int side) {
  while (node->child[side]) node = node->child[side];
  return node;
}

void SetChild(AvlNode* parent, int side, AvlNode* child) {
  parent->child[side] = child;
  if (child) child->parent = parent;
}

// Hangs `replacement`, which may be null, where `node` hangs.
void Replace(AvlNode*& root, AvlNode* node, AvlNode* replacement) {
  (node->parent ? node->parent->child[SideOf(node)] : root) = replacement;
  // `node` keeps its own links, which Rotate and AvlRemove still read afterwards.
  if (replacement) replacement->parent = node->parent;
}

void AddToCounts(AvlNode* node, int change) {
  for (; node; node = node->parent) node->count += change;
}

// Lifts the child on that side into the node's place and returns it.
AvlNode* Rotate(AvlNode*& root, AvlNode* node, int side) {
  AvlNode* lifted = node->child[side];
  Replace(root, node, lifted);
  SetChild(node, side, lifted->child[1 - side]);
  SetChild(lifted, 1 - side, node);
  // The lifted node now heads the same set of nodes, so it takes the old count before `node` is
  // recounted from its new children.
  lifted->count = node->count;
  node->count = AvlSize(node->child[LEFT]) + AvlSize(node->child[RIGHT]) + 1;

  const int lean = Lean(side);
  // `lean` mirrors one formula for both sides. Lifting a right child of balance 1 from a node of
  // balance 2 leaves both at 0; with a child of balance 0 they end at 1 and -1. The second line
  // needs the node's new balance, so the order matters.
  node->balance -= lean * (1 + std::max(lean * lifted->balance, 0));
  lifted->balance -= lean * (1 - std::min(lean * node->balance, 0));
  return lifted;
}

// Mends a node that leans by two levels and returns the new top of its subtree.
AvlNode* Rebalance(AvlNode*& root, AvlNode* node) {
  const int heavy = node->balance > 0 ? RIGHT : LEFT;
  // A heavy child that leans the other way is turned first. Otherwise balances of 2 and -1 would
  // become 1 and -2, which is still lopsided.
  if (node->child[heavy]->balance == -Lean(heavy)) Rotate(root, node->child[heavy], 1 - heavy);
  return Rotate(root, node, heavy);
}

bool IsLopsided(const AvlNode* node) { return node->balance < -1 || node->balance > 1; }

void InsertBeside(AvlNode*& root, AvlNode* at, int side, AvlNode* node) {
  if (at->child[side]) {
    // The slot is taken, so the node goes to the far end of that subtree, which is the same
    // position in the order and has a free slot.
    at = Outermost(at->child[side], 1 - side);
    side = 1 - side;
  }
  SetChild(at, side, node);
  AddToCounts(at, 1);
  for (AvlNode* grown = node; AvlNode* parent = grown->parent; grown = parent) {
    parent->balance += Lean(SideOf(grown));
    // At 0 the shorter side has caught up and the height is unchanged. At 1 or -1 the subtree has
    // grown, so the climb goes on. One rebalancing restores the former height, which ends it as
    // well.
    if (parent->balance == 0) return;
    if (IsLopsided(parent)) {
      Rebalance(root, parent);
      return;
    }
  }
}

// Takes out a node that has at most one child.
void Detach(AvlNode*& root, AvlNode* node) {
  AvlNode* parent = node->parent;
  // Read before Replace, after which the parent no longer points to the node.
  int side = parent ? SideOf(node) : LEFT;
  Replace(root, node, node->child[node->child[LEFT] ? LEFT : RIGHT]);
  AddToCounts(parent, -1);
  while (parent) {
    parent->balance -= Lean(side);
    AvlNode* top = IsLopsided(parent) ? Rebalance(root, parent) : parent;
    if (top->balance != 0 || !top->parent) return;  // a subtree that leans has kept its height
    side = SideOf(top);
    parent = top->parent;
  }
}

}  // namespace

int AvlIndexOf(const AvlNode* node) {
  int index = AvlSize(node->child[LEFT]);
  for (; node->parent; node = node->parent) {
    // The difference is the parent plus its left subtree: with counts of 7 and 3 it adds 4.
    if (SideOf(node) == RIGHT) index += node->parent->count - node->count;
  }
  return index;
}

AvlNode* AvlNodeAt(AvlNode* root, int index) {
  AvlNode* node = root;
  while (node) {
    const int before = AvlSize(node->child[LEFT]);
    if (index == before) break;
    node = node->child[index < before ? LEFT : RIGHT];
    // Going right skips the left subtree and the node: index 5 with 3 before becomes 1. A negative
    // index keeps going left until it reaches null.
    if (index > before) index -= before + 1;
  }
  return node;
}

AvlNode* AvlNext(AvlNode* node) {
  if (node->child[RIGHT]) return Outermost(node->child[RIGHT], LEFT);
  while (node->parent && SideOf(node) == RIGHT) node = node->parent;
  // The climb has left every subtree in which the node came last; from the tree's last node it
  // ends above the root, at null.
  return node->parent;
}

void AvlInsertBefore(AvlNode*& root, AvlNode* at, AvlNode* node) {
  InsertBeside(root, at, LEFT, node);
}

void AvlInsertAfter(AvlNode*& root, AvlNode* at, AvlNode* node) {
  InsertBeside(root, at, RIGHT, node);
}

void AvlAppend(AvlNode*& root, AvlNode* node) {
  if (root) {
    AvlInsertAfter(root, Outermost(root, RIGHT), node);
  } else {
    root = node;
  }
}

void AvlRemove(AvlNode*& root, AvlNode* node) {
  if (!node->child[LEFT] || !node->child[RIGHT]) return Detach(root, node);
  AvlNode* successor = AvlNext(node);
  // The successor has no left child, so it can be detached. This comes before the copy because it
  // may change the links, count and balance of `node`, which the successor then takes over. Moving
  // the node and not its element keeps element addresses stable.
  Detach(root, successor);
  *successor = *node;
  Replace(root, node, successor);
  for (const int side : {LEFT, RIGHT}) SetChild(successor, side, node->child[side]);
}

}  // namespace tarnwick
