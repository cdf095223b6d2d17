// The cells of a tile's grid under a convex quadrilateral, row by row from the north.
#pragma once

#include <optional>

#include "mapdb/layers/quad_view.h"
#include "mapdb/layers/tile_grid.h"

namespace tarnwick {

// The corners along one side of a quadrilateral, from its top to its bottom.
struct BorderChain {
  Quadrilateral points;
  int count = 0;
};

// Steps the left or the right border of a quadrilateral down the rows of a grid.
class EdgeWalker {
 public:
  void Setup(const TileGrid& grid, const BorderChain& chain, bool left);

  // The outermost cell that the border reaches in the first, then in each further row of the grid.
  // Its column is -1 west of the grid and the column count east of it.
  std::optional<Point> First();
  std::optional<Point> Next();

 private:
  bool IsSpent() const { return position_ >= chain_.count - 1; }
  int32_t Outermost(int32_t a, int32_t b) const { return left_ ? std::min(a, b) : std::max(a, b); }
  int32_t XOnCurrentEdge(int32_t y) const;
  int32_t ColumnOf(int32_t x) const;

  TileGrid grid_;
  BorderChain chain_;
  bool left_ = false;
  int position_ = 0;    // of the current edge's upper point
  int32_t next_y_ = 0;  // where the next row to report begins
};

class GridScan {
 public:
  void Setup(const TileGrid& grid, const Quadrilateral& corners);

  std::optional<CellRun> First() { return Between(left_.First(), right_.First()); }
  std::optional<CellRun> Next() { return Between(left_.Next(), right_.Next()); }

 private:
  std::optional<CellRun> Between(std::optional<Point> left, std::optional<Point> right) const;

  EdgeWalker left_;
  EdgeWalker right_;
  int32_t columns_ = 1;
};

}  // namespace tarnwick
