/*
 * Turns a region of the map into leaf tiles, and within one tile into records. Both forms of
 * ForEachRecord cut the region into runs of grid cells and pass them to a single RecordWalk, which
 * drops the repeats of a record that several cells list. The visitor classes forward to these
 * walks and to the node store, and hand each hit to a virtual method.
 */
#include "mapdb/layers/visitors.h"

#include "foundation/containers/bit_set.h"
#include "mapdb/layers/feature_table.h"
#include "mapdb/layers/grid_scan.h"

namespace tarnwick {
namespace {

// Hands on the records of the cells that it is given, each once.
class RecordWalk {
 public:
  RecordWalk(const CFeatureGrid& grid, FunctionRef<void(int)> visit)
      : grid_(grid),
        visit_(visit),
        visited_(grid.GetGeometry().Data().Count()),
        links_left_(grid.LinkCount()) {}

  void VisitCells(const CellRun& run) {
    grid_.ForEachLink(run, [this](int32_t record) {
      // Every link uses up one of the grid's count, repeated records included, so damaged links
      // that loop end as corrupt data. With 3 links the counter passes at 3, 2 and 1, and a fourth
      // link fails at 0.
      CheckData(links_left_-- > 0);  // no link belongs to two cells
      CheckData(record < visited_.Count());
      if (!visited_.TestAndSet(record)) visit_(record);
    });
  }

 private:
  const CFeatureGrid& grid_;
  FunctionRef<void(int)> visit_;
  BitSet visited_;
  int32_t links_left_;
};

}  // namespace

void ForEachRecord(const CFeatureGrid& grid, const Rect& rect, FunctionRef<void(int)> visit) {
  const TileGrid& layout = grid.GetTileGrid();
  // Clipping comes first because CellOf does not confine its result to the grid.
  const Rect common = RectIntersection(rect, layout.Bounds());
  if (common.IsEmpty()) return;
  const Point first = layout.CellOf(common.TopLeft());
  const Point last = layout.CellOf(common.BottomRight());

  RecordWalk walk(grid, visit);
  // For columns 1 to 2 and rows 0 to 1, a compact grid gets two runs of two cells, any other grid
  // four single cells, down column 1 and then column 2. The order decides which record a caller
  // meets first.
  if (grid.IsCompact()) {
    for (int32_t row = first.y; row <= last.y; ++row) walk.VisitCells({row, first.x, last.x});
    return;
  }
  for (int32_t column = first.x; column <= last.x; ++column) {
    for (int32_t row = first.y; row <= last.y; ++row) walk.VisitCells({row, column, column});
  }
}

void ForEachRecord(const CFeatureGrid& grid, const Quadrilateral& corners,
                   FunctionRef<void(int)> visit) {
  GridScan scan;
  scan.Setup(grid.GetTileGrid(), corners);
  RecordWalk walk(grid, visit);
  for (std::optional<CellRun> run = scan.First(); run; run = scan.Next()) walk.VisitCells(*run);
}

void CQuadVisitor::VisitRect(const CQuadNodeStore& nodes, const Rect& rect) {
  // The lambda returns true so that the walk goes on to the last leaf.
  nodes.ForEachLeaf(rect, [this](const QuadLeaf& leaf) {
    VisitLeaf(leaf.table, leaf.cell);
    return true;
  });
}

void CQuadVisitor::VisitQuad(const CQuadNodeStore& nodes, const Quadrilateral& corners) {
  QuadView view;
  view.SetQuad(corners);
  nodes.ForEachLeafWhere([&](const Rect& cell) { return view.Touches(cell); },
                         [this](const QuadLeaf& leaf) {
                           VisitLeaf(leaf.table, leaf.cell);
                           return true;
                         });
}

void CGridVisitor::VisitRect(const Rect& rect) {
  ForEachRecord(*grid_, rect, [this](int record) { Visit(record); });
}

void CGridVisitor::VisitQuad(const Quadrilateral& corners) {
  ForEachRecord(*grid_, corners, [this](int record) { Visit(record); });
}

void CLeafSwapVisitor::VisitLeaf(StoreAddress table, const QuadCell&) {
  CFeatureTable::SwapByteOrder(store_, table);
}

}  // namespace tarnwick
