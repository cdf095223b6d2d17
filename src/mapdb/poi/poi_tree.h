#pragma once

#include <array>
#include <cstdint>

#include "foundation/core/function_ref.h"
#include "mapdb/poi/poi_record_heap.h"
#include "mapdb/poi/progress_counter.h"

namespace tarnwick {

// Positions and rectangles of POIs are longitude and latitude in these units.
inline constexpr double POI_UNITS_PER_DEGREE = 1e7;
inline constexpr Rect POI_WORLD = {-1799999999, -899999999, 1800000000, 900000000};

// Receives the id of a POI, and must not add or delete any.
using CPoiVisitor = FunctionRef<void(int32_t poi)>;
// Answers true for a POI that is to be removed.
using CPoiFilter = FunctionRef<bool(int32_t poi)>;

// The user's POIs in a quadtree over the whole world, whose nodes count the POIs below them. No two
// share a position. A tree that is none raises FATAL_DATA_CORRUPT. Each operation counts as work on
// the POI file (poi_file_use.h), but for the visitors and the progress steps that it calls.
class CPoiTree : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  StoreAddress Address() const { return header_.Address(); }

  // False when the position is taken or outside the world.
  bool Insert(const Poi& poi);
  // False when no POI lies exactly there.
  bool Delete(Point position);
  void SetCategory(int32_t id, int32_t category);

  Poi GetPoi(int32_t id) const;
  // Cheaper, for when the name is not needed.
  PoiRecord ReadRecord(int32_t id) const;
  int32_t Count() const;
  // Whether a POI has the id, which may be that of a deleted one. Reads the nodes only.
  bool Holds(int32_t id) const;
  int32_t CountInRect(const Rect& rect) const;

  // Both take a step of `stop`, which may be null, after each POI in the rectangle, and return
  // whether they reached the end. A stopped removal removes what it has found so far.
  bool ForEachInRect(const Rect& rect, CPoiVisitor visit, CProgressCounter* stop = nullptr) const;
  bool RemoveInRect(const Rect& rect, CPoiFilter remove, CProgressCounter* stop = nullptr);

  // Reads the whole tree and raises FATAL_DATA_CORRUPT unless it holds what every change leaves:
  // each node reached once, each POI once and inside its leaf's cell with its name whole, counts
  // that add up, and every place of a node or record either in use or waiting for reuse.
  void CheckWhole() const;

 private:
  static constexpr int ENTRY_COUNT = 4;

  struct Header {
    auto Fields() { return std::tie(root, nodes, records); }

    int32_t root = 0;
    StoreAddress nodes;
    StoreAddress records;
  };

  struct Node {
    auto Fields() { return std::tie(leaf, RESERVED<3>, count, ids); }
    bool IsValid() const { return count >= 0 && count < INT32_MAX; }
    bool IsEmpty() const { return ids == decltype(ids){}; }

    bool leaf = true;
    int32_t count = 0;
    // A leaf's POIs from the front, or an inner node's children by quadrant; 0 for none.
    std::array<int32_t, ENTRY_COUNT> ids = {};
  };

  // A node, and which of its entries leads on.
  struct PathStep {
    int32_t node = 0;
    int entry = 0;
  };

  enum WalkOrder { WALK_INTO, WALK_PAST, WALK_STOP };
  using NodeVisitor = FunctionRef<WalkOrder(const Node& node, const Rect& cell)>;

  Node ReadNode(int32_t id) const;
  void WriteNode(int32_t id, const Node& node) { nodes_.Set(id - 1, node); }
  int32_t NewLeaf();
  void AddToLeaf(int32_t leaf, int32_t poi);
  void SplitLeaf(Node& node, const Rect& cell);
  // From the root to the POI at the position; empty when there is none.
  CVector<PathStep> FindPath(Point position) const;
  // Visits the nodes whose cells meet the rectangle, parents first. False when stopped.
  bool Walk(const Rect& rect, NodeVisitor visit) const;
  CIntArray PoisInRect(const Node& leaf, const Rect& rect) const;

  StoredHeader<Header> header_;
  CRecordHeap nodes_;
  CPoiRecordHeap records_;
};

}  // namespace tarnwick
