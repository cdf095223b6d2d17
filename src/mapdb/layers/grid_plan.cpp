/*
 * Turns features into records and chooses how many columns and rows a tile's grid gets and which
 * cells list each record. Records are collected first; the proposed layout follows from their
 * average extent, and the links follow from the layout. A plan joins the two and, if allowed,
 * coarsens the layout until the links fit. Nothing is written to the store here.
 */
#include "mapdb/layers/grid_plan.h"

#include <algorithm>

#include "foundation/containers/bit_set.h"
#include "mapdb/layers/cell_cover.h"

namespace tarnwick {
namespace {

// A grid is sparse when at most one cell in this many is used, unless its cells are small anyway.
constexpr int SPARSE_RATIO = 16;
constexpr double SMALL_CELL_AREA = 1'000'000;  // square map units

// Each used cell counts once, however many links it has. The division rounds down, so a grid of 64
// cells may use 4, and one of fewer than 16 is not sparse once it has a link.
bool IsSparse(const GridPlan& plan) {
  const TileGrid& layout = plan.layout;
  BitSet used(static_cast<int>(layout.CellCount()));
  int used_count = 0;
  for (const CellLink& link : plan.links) used_count += !used.TestAndSet(layout.IndexOf(link.cell));
  const double area = static_cast<double>(layout.Width()) * static_cast<double>(layout.Height());
  return used_count <= layout.CellCount() / SPARSE_RATIO &&
         area >= SMALL_CELL_AREA * static_cast<double>(layout.CellCount());
}

}  // namespace

// From position 10, a polyline of 4 points gives records 10, 11 and 12, and an area of 6 points
// gives 10 and 13.
void GridPlanner::AddFeature(std::span<const Point> points, int32_t position) {
  const int last_corner = kind_ == LAYER_AREA ? 2 : kind_ == LAYER_POLYLINE ? 1 : 0;
  const int step = kind_ == LAYER_AREA ? 3 : 1;  // consecutive segments share a point
  for (int i = 0; i + last_corner < std::ssize(points); i += step) {
    records_.Append(
        {position + i, {points[i], points[i + std::min(last_corner, 1)], points[i + last_corner]}});
  }
}

std::optional<CVector<CellLink>> GridPlanner::LinksIn(const TileGrid& layout,
                                                      int32_t max_links) const {
  CVector<CellLink> links;
  SegmentCellWalk walk(layout);
  for (const Record& record : records_) {
    const auto link_to = [&](const CPairArray& cells) {
      for (const Point cell : cells) links.Append({cell, record.position});
    };
    if (kind_ == LAYER_AREA) {
      link_to(CoverTriangleCells(layout, record.corners));
    } else {
      // A point has equal corners, so it is walked as a segment of no length.
      link_to(walk.Run(record.corners.p0, record.corners.p1));
    }
    if (links.Count() > max_links) return std::nullopt;
  }
  return links;
}

TileGrid GridPlanner::ProposeLayout() const {
  Rect bounds = EMPTY_BOUNDS;
  int64_t total_width = 0;
  int64_t total_height = 0;
  for (const Record& record : records_) {
    const TileGrid extent = TileGrid::Over(record.corners.Bounds());
    bounds = RectUnion(bounds, extent.Bounds());
    total_width += extent.Width();
    total_height += extent.Height();
  }
  // Cells of the average record's size, but no more of them than there are records.
  const int64_t count = records_.Count();
  const int64_t most = ISqrt64(count);
  TileGrid layout = TileGrid::Over(bounds);
  // For 100 records of average width 50 in bounds 1000 wide this is 1000 * 100 / 5000 = 20, cut to
  // the root of 100, which is 10.
  layout.columns = static_cast<int32_t>(std::min(layout.Width() * count / total_width, most));
  layout.rows = static_cast<int32_t>(std::min(layout.Height() * count / total_height, most));
  return layout;
}

std::optional<GridPlan> GridPlanner::Plan(bool tune, bool coarsen, int32_t max_links) const {
  TileGrid layout = ProposeLayout();
  auto links = LinksIn(layout, max_links);
  // Halves the longer side, or the rows when both are equal: 8 by 4 becomes 4 by 4, then 4 by 2.
  // The halved side is at least 2 here, so it does not reach 0.
  while (!links && coarsen && layout.CellCount() > 1) {
    (layout.columns > layout.rows ? layout.columns : layout.rows) /= 2;
    links = LinksIn(layout, max_links);
  }
  if (!links) return std::nullopt;
  GridPlan plan = {layout, std::move(*links)};
  if (tune && !coarsen && IsSparse(plan)) return std::nullopt;
  return plan;
}

}  // namespace tarnwick
