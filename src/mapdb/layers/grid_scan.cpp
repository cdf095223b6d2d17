/*
 * Turns a convex quadrilateral into runs of grid cells, one run per row. GridScan splits the
 * outline at its top and bottom corners into two chains, and an EdgeWalker takes each chain down
 * the rows. Both chains share their ends, so the walkers report the same rows and finish together.
 * Setup comes first, then First, then Next until it gives no value.
 */
#include "mapdb/layers/grid_scan.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tarnwick {
namespace {

constexpr int CORNER_COUNT = 4;

// From corner 0 to the bottom corner in steps of 1 or -1, without repeats of the first point.
BorderChain ChainTo(const Quadrilateral& corners, int bottom, int step) {
  BorderChain chain = {{corners[0]}, 1};
  for (int i = 0; i != bottom;) {
    // Adding CORNER_COUNT keeps the remainder from going negative: from corner 0 a step of -1
    // leads to 3.
    i = (i + step + CORNER_COUNT) % CORNER_COUNT;
    if (chain.count > 1 || corners[i] != corners[0]) chain.points[chain.count++] = corners[i];
  }
  return chain;
}

// Whether `a` leaves the common top corner to the east of `b`.
bool StartsEastOf(const BorderChain& a, const BorderChain& b) {
  // The view of a small scale has edges whose products pass 64 bits.
  const auto product = [](const BorderChain& across, const BorderChain& down) {
    return static_cast<__int128>(int64_t{across.points[1].x} - across.points[0].x) *
           (int64_t{down.points[1].y} - down.points[0].y);
  };
  // Compares dx / dy of the two first edges by cross-multiplication, so a horizontal edge causes
  // no division by zero.
  return a.count > 1 && b.count > 1 && product(a, b) > product(b, a);
}

}  // namespace

void EdgeWalker::Setup(const TileGrid& grid, const BorderChain& chain, bool left) {
  grid_ = grid;
  chain_ = chain;
  left_ = left;
}

std::optional<Point> EdgeWalker::First() {
  const Point top = chain_.points[0];
  position_ = 0;
  next_y_ = std::max(top.y, grid_.y0);
  if (chain_.count == 1) {
    if (top.y < grid_.y0 || top.y > grid_.y1) return std::nullopt;
    return Point{ColumnOf(top.x), grid_.RowOf(top.y)};
  }
  while (!IsSpent() && chain_.points[position_ + 1].y < grid_.y0) ++position_;
  return Next();
}

// The current edge always spans next_y_, which XOnCurrentEdge relies on. Corners inside the row
// are taken in on the way, then the x at which the border leaves the row. For a row of y 0 to 9
// and an edge from (0, 0) to (100, 100), the left walker keeps x 0 and the right one x 9.
std::optional<Point> EdgeWalker::Next() {
  if (IsSpent() || next_y_ > grid_.y1) return std::nullopt;
  const int32_t row = grid_.RowOf(next_y_);
  const int32_t last_y = grid_.LastYOfRow(row);
  int32_t x = XOnCurrentEdge(next_y_);
  while (!IsSpent() && chain_.points[position_ + 1].y <= last_y) {
    x = Outermost(x, chain_.points[++position_].x);
  }
  if (!IsSpent()) {
    x = Outermost(x, XOnCurrentEdge(last_y));
    next_y_ = last_y + 1;
  }
  return Point{ColumnOf(x), row};
}

int32_t EdgeWalker::XOnCurrentEdge(int32_t y) const {
  const Point upper = chain_.points[position_];
  const Point lower = chain_.points[position_ + 1];
  return upper.y == lower.y ? Outermost(upper.x, lower.x) : EdgeXAtY(upper, lower, y);
}

int32_t EdgeWalker::ColumnOf(int32_t x) const {
  if (x < grid_.x0) return -1;
  return x > grid_.x1 ? grid_.columns : grid_.ColumnOf(x);
}

void GridScan::Setup(const TileGrid& grid, const Quadrilateral& corners) {
  const Quadrilateral turned = StartAtTop(corners);
  const auto lowest = std::max_element(turned.begin(), turned.end(), [](Point a, Point b) {
    return std::tie(a.y, a.x) < std::tie(b.y, b.x);
  });
  const auto bottom = static_cast<int>(lowest - turned.begin());
  BorderChain left = ChainTo(turned, bottom, 1);
  BorderChain right = ChainTo(turned, bottom, -1);
  // The corners may run either way around, so the first edges have to tell which chain lies to the
  // west.
  if (StartsEastOf(left, right)) std::swap(left, right);
  left_.Setup(grid, left, true);
  right_.Setup(grid, right, false);
  columns_ = grid.columns;
}

std::optional<CellRun> GridScan::Between(std::optional<Point> left,
                                         std::optional<Point> right) const {
  if (!left || !right) return std::nullopt;
  // A row in which the shape lies west of the grid gives 0 to -1, and one in which it lies east
  // gives columns_ to columns_ - 1. Such an empty run does not end the scan.
  return CellRun{right->y, std::max(left->x, 0), std::min(right->x, columns_ - 1)};
}

}  // namespace tarnwick
