/*
 * Keeps POIs in a quadtree whose cells divide into four whenever a full leaf has to take one more.
 * Nodes do not store their cells: a descent starts at the root with POI_WORLD and derives each
 * child's cell again, so the splitting arithmetic is part of the stored format. Insert and Delete
 * update the counts between the root and a leaf, while queries and removals by rectangle go
 * through Walk. Nodes and POIs have ids from separate heaps, both starting at 1, so that 0 marks
 * an empty entry.
 */
#include "mapdb/poi/poi_tree.h"

#include <algorithm>
#include <utility>

#include "mapdb/geometry/quadrant_split.h"
#include "mapdb/poi/poi_file_use.h"

namespace tarnwick {
namespace {

// Where the upper half begins. A side of width one is all upper half.
int32_t Mid(int32_t low, int32_t high) {
  // For 4 and 5, plain halving gives 4: the lower half 4..3 is empty and the upper half is the
  // whole side again. Taking 5 gives 4..4 and 5..5. The sum is formed in 64 bits, since two
  // longitudes near 1800000000 add up to more than int32_t holds.
  return int64_t{low} + 1 == high ? high : static_cast<int32_t>((int64_t{low} + high) >> 1);
}

Point CellMiddle(const Rect& cell) {
  // A single point holds one POI, so it is never divided. This also bounds every descent.
  CheckData(cell.TopLeft() != cell.BottomRight());
  return {Mid(cell.x0, cell.x1), Mid(cell.y0, cell.y1)};
}

int QuadrantIn(const Rect& cell, Point position) {
  return PointQuadrant(position, CellMiddle(cell));
}

Rect ChildCell(Rect cell, int quadrant) {
  const Point middle = CellMiddle(cell);
  // Bit 0 picks the upper half of x, bit 1 that of y. Both ends of a side belong to the cell,
  // hence the minus one: in x the world divides into -1799999999..-1 and 0..1800000000.
  if (quadrant & 1) {
    cell.x0 = middle.x;
  } else {
    cell.x1 = middle.x - 1;
  }
  if (quadrant & 2) {
    cell.y0 = middle.y;
  } else {
    cell.y1 = middle.y - 1;
  }
  return cell;
}

}  // namespace

void CPoiTree::Create(const ObjectRef<CStore>& store) {
  const PoiFileWork work;
  header_.Create(store);
  nodes_.Create(store, STORED_SIZE_OF<Node>);
  records_.Create(store);
  *header_ = {NewLeaf(), nodes_.Address(), records_.Address()};
  header_.Save();
}

void CPoiTree::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  const PoiFileWork work;
  header_.Open(store, address);
  nodes_.Open(store, header_->nodes, STORED_SIZE_OF<Node>);
  records_.Open(store, header_->records);
}

void CPoiTree::Close() {
  const PoiFileWork work;
  nodes_.Close();
  records_.Close();
  header_.Close();
}

void CPoiTree::SetCategory(int32_t id, int32_t category) {
  const PoiFileWork work;
  records_.SetCategory(id, category);
}

Poi CPoiTree::GetPoi(int32_t id) const {
  const PoiFileWork work;
  return records_.Read(id);
}

PoiRecord CPoiTree::ReadRecord(int32_t id) const {
  const PoiFileWork work;
  return records_.ReadRecord(id);
}

int32_t CPoiTree::Count() const {
  const PoiFileWork work;
  return ReadNode(header_->root).count;
}

CPoiTree::Node CPoiTree::ReadNode(int32_t id) const {
  CheckData(id > 0);
  return nodes_.Get<Node>(id - 1);
}

int32_t CPoiTree::NewLeaf() {
  const int32_t id = nodes_.AllocSlot() + 1;
  WriteNode(id, {});
  return id;
}

void CPoiTree::AddToLeaf(int32_t leaf, int32_t poi) {
  Node node = ReadNode(leaf);
  const auto vacant = std::find(node.ids.begin(), node.ids.end(), 0);
  CheckData(vacant != node.ids.end());
  *vacant = poi;
  ++node.count;
  WriteNode(leaf, node);
}

// Of the node itself only the caller's copy changes, and the caller must write it. The count
// stays, as the same POIs are still below. All four may land in one child, which is then full
// itself.
void CPoiTree::SplitLeaf(Node& node, const Rect& cell) {
  node.leaf = false;
  for (const int32_t poi : std::exchange(node.ids, {})) {
    int32_t& child = node.ids[QuadrantIn(cell, ReadRecord(poi).position)];
    if (child == 0) child = NewLeaf();
    AddToLeaf(child, poi);
  }
}

bool CPoiTree::Insert(const Poi& poi) {
  const PoiFileWork work;
  // FindPath is also empty for a position outside the world, so that case needs its own test.
  if (!PointInRect(poi.position, POI_WORLD) || !FindPath(poi.position).IsEmpty()) return false;
  int32_t id = header_->root;
  Rect cell = POI_WORLD;
  // Leaves fill from the front, so a last entry other than 0 means a full leaf. A fifth POI turns
  // a root leaf into an inner node with count 5, and the loop goes on splitting while the child it
  // reaches is full too.
  for (Node node = ReadNode(id); !node.leaf || node.ids.back() != 0; node = ReadNode(id)) {
    if (node.leaf) SplitLeaf(node, cell);
    const int quadrant = QuadrantIn(cell, poi.position);
    if (node.ids[quadrant] == 0) node.ids[quadrant] = NewLeaf();
    ++node.count;
    WriteNode(id, node);
    id = node.ids[quadrant];
    cell = ChildCell(cell, quadrant);
  }
  AddToLeaf(id, records_.Add(poi));
  return true;
}

CVector<CPoiTree::PathStep> CPoiTree::FindPath(Point position) const {
  if (!PointInRect(position, POI_WORLD)) return {};
  CVector<PathStep> path;
  int32_t id = header_->root;
  Rect cell = POI_WORLD;
  Node node = ReadNode(id);
  for (; !node.leaf; node = ReadNode(id)) {
    const int quadrant = QuadrantIn(cell, position);
    path.Append({id, quadrant});
    id = node.ids[quadrant];
    cell = ChildCell(cell, quadrant);
    if (id == 0) return {};
  }
  for (int entry = 0; entry < ENTRY_COUNT; ++entry) {
    if (node.ids[entry] == 0 || ReadRecord(node.ids[entry]).position != position) continue;
    path.Append({id, entry});
    return path;
  }
  return {};
}

bool CPoiTree::Delete(Point position) {
  const PoiFileWork work;
  CVector<PathStep> path = FindPath(position);
  if (path.IsEmpty()) return false;
  bool entry_gone = true;
  while (!path.IsEmpty()) {
    const auto [id, entry] = path.TakeLast();
    Node node = ReadNode(id);
    --node.count;
    if (node.leaf) {
      records_.Free(node.ids[entry]);
      // Closes the gap, because a leaf counts as full by its last entry alone: removing entry 0 of
      // {7, 9, 4, 2} gives {9, 4, 2, 0}.
      std::shift_left(node.ids.begin() + entry, node.ids.end(), 1);
      node.ids.back() = 0;
    } else if (entry_gone) {
      node.ids[entry] = 0;
    }
    entry_gone = node.IsEmpty();
    // Only the root outlives its last entry, and it starts over as a leaf. An inner node with few
    // POIs left is not merged back into one.
    node.leaf |= entry_gone;
    WriteNode(id, node);
    if (entry_gone && id != header_->root) nodes_.FreeSlot(id - 1);
  }
  return true;
}

bool CPoiTree::Walk(const Rect& rect, NodeVisitor visit) const {
  CVector<std::pair<int32_t, Rect>> pending = {{header_->root, POI_WORLD}};
  int32_t nodes_left = nodes_.SlotCount();
  while (!pending.IsEmpty()) {
    const auto [id, cell] = pending.TakeLast();
    if (RectIntersection(cell, rect).IsEmpty()) continue;
    // A sound tree meets each node once at most, so damaged nodes that share children or form a
    // loop use up this allowance.
    CheckData(--nodes_left >= 0);
    const Node node = ReadNode(id);
    const WalkOrder order = visit(node, cell);
    if (order == WALK_STOP) return false;
    if (order == WALK_PAST || node.leaf) continue;
    for (int quadrant = ENTRY_COUNT - 1; quadrant >= 0; --quadrant) {
      if (node.ids[quadrant] != 0) pending.Append({node.ids[quadrant], ChildCell(cell, quadrant)});
    }
  }
  return true;
}

CIntArray CPoiTree::PoisInRect(const Node& leaf, const Rect& rect) const {
  CIntArray inside;
  for (const int32_t poi : leaf.ids) {
    if (poi != 0 && PointInRect(ReadRecord(poi).position, rect)) inside.Append(poi);
  }
  return inside;
}

int32_t CPoiTree::CountInRect(const Rect& rect) const {
  const PoiFileWork work;
  int64_t count = 0;
  Walk(rect, [&](const Node& node, const Rect& cell) {
    // A cell wholly inside adds its count without anything below it being read, so records are
    // read only for leaves that reach past the rectangle.
    if (RectInside(cell, rect)) {
      count += node.count;
      return WALK_PAST;
    }
    if (node.leaf) count += PoisInRect(node, rect).Count();
    return WALK_INTO;
  });
  // A sum of damaged counts may exceed int32_t, so the check has to precede the cast.
  CheckData(count <= Count());
  return static_cast<int32_t>(count);
}

void CPoiTree::CheckWhole() const {
  const PoiFileWork work;
  CVector<bool> nodes_reached(nodes_.SlotCount());
  CPoiRecordHeap::SlotUse records_in_use = records_.NoSlotInUse();
  CVector<std::pair<int32_t, Rect>> pending = {{header_->root, POI_WORLD}};
  while (!pending.IsEmpty()) {
    const auto [id, cell] = pending.TakeLast();
    // The range is tested before the flag is read, and the flag ends any loop among the nodes.
    CheckData(id > 0 && id <= nodes_reached.Count() && !nodes_reached[id - 1]);
    nodes_reached[id - 1] = true;
    const Node node = ReadNode(id);
    if (node.leaf) {
      // Two POIs never share a position, which a page of zeros would give them: (0, 0).
      const auto end = std::ranges::find(node.ids, 0);
      CheckData(std::all_of(end, node.ids.end(), [](int32_t poi) { return poi == 0; }) &&
                node.count == end - node.ids.begin());
      for (auto poi = node.ids.begin(); poi != end; ++poi) {
        records_.MarkInUse(*poi, records_in_use);
        const Point position = ReadRecord(*poi).position;
        // FindPath descends by position, so it would miss a POI kept in the wrong cell.
        CheckData(PointInRect(position, cell) &&
                  std::none_of(node.ids.begin(), poi, [&](int32_t other) {
                    return ReadRecord(other).position == position;
                  }));
      }
      continue;
    }
    int64_t below = 0;
    for (int quadrant = 0; quadrant < ENTRY_COUNT; ++quadrant) {
      const int32_t child = node.ids[quadrant];
      if (child == 0) continue;
      below += ReadNode(child).count;
      pending.Append({child, ChildCell(cell, quadrant)});
    }
    // An inner node that loses its last child becomes a leaf, or is freed; a node of zeros would
    // be an inner one without children.
    CheckData(below == node.count &&
              std::ranges::any_of(node.ids, [](int32_t child) { return child != 0; }));
  }
  nodes_.CheckSlots(nodes_reached);
  records_.CheckSlots(records_in_use);
}

bool CPoiTree::Holds(int32_t id) const {
  const PoiFileWork work;
  // Vacant entries are 0, so a search for 0 would succeed in any leaf with room.
  if (id <= 0) return false;
  const bool not_found = Walk(POI_WORLD, [&](const Node& node, const Rect&) {
    // The ids of child nodes may equal that of a POI, so inner nodes are not compared.
    if (!node.leaf) return WALK_INTO;
    return std::ranges::find(node.ids, id) == node.ids.end() ? WALK_PAST : WALK_STOP;
  });
  return !not_found;
}

bool CPoiTree::ForEachInRect(const Rect& rect, CPoiVisitor visit, CProgressCounter* stop) const {
  const PoiFileWork work;
  return Walk(rect, [&](const Node& node, const Rect&) {
    if (!node.leaf) return WALK_INTO;
    for (const int32_t poi : PoisInRect(node, rect)) {
      const PoiFileWorkAside aside;
      visit(poi);
      // Comes after the visit, so a stop at the very last POI returns false although all were
      // visited.
      if (stop && !stop->Step()) return WALK_STOP;
    }
    return WALK_PAST;
  });
}

// A step of the progress may repaint the map, so the tree stays whole until the walk is over.
bool CPoiTree::RemoveInRect(const Rect& rect, CPoiFilter remove, CProgressCounter* stop) {
  const PoiFileWork work;
  CPairArray positions;
  // Called as a visitor, so aside from the work.
  const auto note = [&](int32_t poi) {
    if (remove(poi)) positions.Append(ReadRecord(poi).position);
  };
  const bool finished = ForEachInRect(rect, note, stop);
  // Positions stay valid while deletions rearrange the nodes. One that is no longer found raises.
  for (const Point position : positions) CheckData(Delete(position));
  return finished;
}

}  // namespace tarnwick
