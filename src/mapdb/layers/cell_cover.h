// The cells of a tile's grid that a segment crosses or a triangle covers. Only cells of the grid
// are reported, wherever the geometry lies.
#pragma once

#include "foundation/containers/array.h"
#include "mapdb/geometry/triangle.h"
#include "mapdb/layers/tile_grid.h"

namespace tarnwick {

class SegmentCellWalk {
 public:
  explicit SegmentCellWalk(const TileGrid& grid) : grid_(grid) {}

  // The cells from north to south, or from west to east along a row, whichever way the segment is
  // given. A segment through a corner steps diagonally. The list lasts until the next run.
  const CPairArray& Run(Point from, Point to);

 private:
  Point NearestCell(Point point) const;
  Point NextCell(Point cell, Point last) const;
  int64_t XAtY(int32_t y) const;
  int64_t YAtX(int32_t x) const;

  TileGrid grid_;
  CPairArray cells_;
  Point start_;
  Point end_;
};

CPairArray CoverSegmentCells(const TileGrid& grid, Point from, Point to);

// By row, then by column, each once.
CPairArray CoverTriangleCells(const TileGrid& grid, const Triangle& triangle);

}  // namespace tarnwick
