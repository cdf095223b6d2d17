// Every query of the map by area: a quadtree visitor finds the tiles under a region and a grid
// visitor the records of each tile. Both go by cells, so they find all that touches the region and
// some that only lies near it. One visitor runs one walk at a time.
//
//   void VisitLeaf(StoreAddress table, const QuadCell&) override {
//     table_.Open(store_, table);
//     ForEachRecord(table_.GetGrid(), view_, [&](int record) { Draw(table_.ReadSegment(record));
//     });
//   }
#pragma once

#include "mapdb/layers/feature_grid.h"
#include "mapdb/layers/quad_node_store.h"
#include "mapdb/layers/quad_view.h"

namespace tarnwick {

// Visits the leaves depth first, quadrants 0 to 3. CQuadNodeStore::ForEachLeaf does the same with a
// lambda, and can stop early.
class CQuadVisitor : public CObject {
 public:
  void VisitRect(const CQuadNodeStore& nodes, const Rect& rect);
  void VisitQuad(const CQuadNodeStore& nodes, const Quadrilateral& corners);

 protected:
  virtual void VisitLeaf(StoreAddress table, const QuadCell& cell) = 0;
};

// Calls `visit` once for each record that the cells under the region list.
void ForEachRecord(const CFeatureGrid& grid, const Rect& rect, FunctionRef<void(int)> visit);
void ForEachRecord(const CFeatureGrid& grid, const Quadrilateral& corners,
                   FunctionRef<void(int)> visit);

// ForEachRecord as a base class.
class CGridVisitor : public CObject {
 public:
  // The grid must stay open during the walks.
  void SetGrid(const CFeatureGrid& grid) { grid_ = &grid; }
  void VisitRect(const Rect& rect);
  void VisitQuad(const Quadrilateral& corners);

 protected:
  virtual void Visit(int record) = 0;

 private:
  const CFeatureGrid* grid_ = nullptr;
};

// Converts the tables of the leaves to the other byte order, after which they cannot be opened.
class CLeafSwapVisitor : public CQuadVisitor {
 public:
  explicit CLeafSwapVisitor(ObjectRef<CStore> store) : store_(std::move(store)) {}

 private:
  void VisitLeaf(StoreAddress table, const QuadCell& cell) override;

  ObjectRef<CStore> store_;
};

}  // namespace tarnwick
