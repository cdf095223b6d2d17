#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/core/geometry.h"
#include "foundation/core/math.h"

namespace tarnwick {

// A rectangle of the map, both corners included, divided evenly into cells. A cell is named by a
// Point whose x is its column and whose y is its row.
struct TileGrid {
  static constexpr TileGrid Over(const Rect& bounds, int32_t columns = 1, int32_t rows = 1) {
    return {bounds.x0, bounds.y0, bounds.x1, bounds.y1, columns, rows};
  }

  auto Fields() { return std::tie(x0, y0, x1, y1, columns, rows); }

  constexpr Rect Bounds() const { return {x0, y0, x1, y1}; }
  constexpr int64_t Width() const { return int64_t{x1} - x0 + 1; }
  constexpr int64_t Height() const { return int64_t{y1} - y0 + 1; }
  constexpr int64_t CellCount() const { return int64_t{columns} * rows; }
  constexpr bool IsValid() const { return x0 <= x1 && y0 <= y1 && columns > 0 && rows > 0; }

  // Truncated toward zero and not confined to the grid.
  constexpr int32_t ColumnOf(int32_t x) const {
    return ClampToInt32((int64_t{x} - x0) * columns / Width());
  }
  constexpr int32_t RowOf(int32_t y) const {
    return ClampToInt32((int64_t{y} - y0) * rows / Height());
  }
  constexpr Point CellOf(Point point) const { return {ColumnOf(point.x), RowOf(point.y)}; }

  // Cells are numbered row after row.
  constexpr int IndexOf(Point cell) const { return cell.x + cell.y * columns; }

  // Exactly the points that CellOf puts into this cell of the grid.
  constexpr Rect CellRect(Point cell) const {
    return {ClampToInt32(x0 + MulDivCeil(Width(), cell.x, columns)),
            ClampToInt32(y0 + MulDivCeil(Height(), cell.y, rows)),
            ClampToInt32(x0 + MulDivCeil(Width(), cell.x + 1, columns) - 1), LastYOfRow(cell.y)};
  }
  constexpr int32_t LastYOfRow(int32_t row) const {
    return ClampToInt32(y0 + MulDivCeil(Height(), row + 1, rows) - 1);
  }

  friend constexpr bool operator==(const TileGrid&, const TileGrid&) = default;

  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t x1 = 1;
  int32_t y1 = 1;
  int32_t columns = 1;
  int32_t rows = 1;

 private:
  static constexpr int64_t MulDivCeil(int64_t a, int64_t b, int64_t divisor) {
    return (a * b + divisor - 1) / divisor;
  }
};

// Consecutive cells of one row, confined to the grid. There are none when last < first.
struct CellRun {
  int32_t row = 0;
  int32_t first_column = 0;
  int32_t last_column = 0;
};

}  // namespace tarnwick
