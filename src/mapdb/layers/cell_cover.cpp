#include "mapdb/layers/cell_cover.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace tarnwick {
namespace {

bool IsBeforeByRow(Point a, Point b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }

// The v of the line from (u0, v0) to (u1, v1) at a u between its ends, rounded down. The product of
// two coordinate differences needs all 64 bits, so signs are handled apart.
int64_t FloorOnLine(int64_t u, int64_t u0, int64_t v0, int64_t u1, int64_t v1) {
  const auto magnitude = [](int64_t value) { return static_cast<uint64_t>(std::abs(value)); };
  const uint64_t run = magnitude(u1 - u0);
  const uint64_t product = std::min(magnitude(u - u0), run) * magnitude(v1 - v0);
  const auto quotient = static_cast<int64_t>(product / run);
  return v1 >= v0 ? v0 + quotient : v0 - quotient - (product % run != 0);
}

}  // namespace

const CPairArray& SegmentCellWalk::Run(Point from, Point to) {
  if (IsBeforeByRow(to, from)) std::swap(from, to);
  start_ = from;
  end_ = to;
  cells_.Clear();
  const Point last = NearestCell(end_);
  for (Point cell = NearestCell(start_); cell != last; cell = NextCell(cell, last)) {
    cells_.Append(cell);
  }
  cells_.Append(last);
  return cells_;
}

Point SegmentCellWalk::NearestCell(Point point) const {
  return grid_.CellOf(
      {std::clamp(point.x, grid_.x0, grid_.x1), std::clamp(point.y, grid_.y0, grid_.y1)});
}

// Every step goes toward the last cell, so the walk cannot pass beside it.
Point SegmentCellWalk::NextCell(Point cell, Point last) const {
  const bool eastward = last.x > cell.x;
  const Point below = {cell.x, cell.y + 1};
  const Point beside = {cell.x + (eastward ? 1 : -1), cell.y};
  if (cell.x == last.x) return below;
  if (cell.y == last.y) return beside;

  const Rect bounds = grid_.CellRect(cell);
  const int64_t x_below = XAtY(bounds.y1 + 1);
  if (eastward ? x_below <= bounds.x1 : x_below >= bounds.x0) return below;
  if (YAtX(eastward ? bounds.x1 + 1 : bounds.x0 - 1) <= bounds.y1) return beside;
  return {beside.x, below.y};
}

int64_t SegmentCellWalk::XAtY(int32_t y) const {
  return FloorOnLine(y, start_.y, start_.x, end_.y, end_.x);
}

int64_t SegmentCellWalk::YAtX(int32_t x) const {
  return FloorOnLine(x, start_.x, start_.y, end_.x, end_.y);
}

CPairArray CoverSegmentCells(const TileGrid& grid, Point from, Point to) {
  return SegmentCellWalk(grid).Run(from, to);
}

CPairArray CoverTriangleCells(const TileGrid& grid, const Triangle& triangle) {
  SegmentCellWalk walk(grid);
  CPairArray border = walk.Run(triangle.p0, triangle.p1);
  border.AppendAll(walk.Run(triangle.p1, triangle.p2).Span());
  border.AppendAll(walk.Run(triangle.p0, triangle.p2).Span());
  std::sort(border.begin(), border.end(), IsBeforeByRow);

  // A triangle is convex, so it covers all that lies between the border cells of a row.
  CPairArray covered;
  for (const Point cell : border) {
    const bool same_row = !covered.IsEmpty() && covered.Last().y == cell.y;
    for (int32_t column = same_row ? covered.Last().x + 1 : cell.x; column <= cell.x; ++column) {
      covered.Append({column, cell.y});
    }
  }
  return covered;
}

}  // namespace tarnwick
