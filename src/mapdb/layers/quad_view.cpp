/*
 * Works out in whole numbers where the edges of a convex quadrilateral lie and whether it meets a
 * rectangle. StartAtTop puts the corners in a fixed starting position, and EdgeXAtY finds an
 * edge's x at a given y. Touches uses the latter to cut edges to the rectangle's height, after
 * swapping their ends where needed so that the upper comes first.
 */
#include "mapdb/layers/quad_view.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace tarnwick {

Quadrilateral StartAtTop(const Quadrilateral& corners) {
  const auto top = std::min_element(corners.begin(), corners.end(), [](Point a, Point b) {
    return std::tie(a.y, a.x) < std::tie(b.y, b.x);
  });
  Quadrilateral turned;
  std::rotate_copy(corners.begin(), top, corners.end(), turned.begin());
  return turned;
}

int32_t EdgeXAtY(Point upper, Point lower, int32_t y) {
  // Unsigned, because the product of two coordinate differences needs all 64 bits.
  const int64_t dx = int64_t{lower.x} - upper.x;
  const auto descent = static_cast<uint64_t>(int64_t{y} - upper.y);
  const auto height = static_cast<uint64_t>(int64_t{lower.y} - upper.y);
  // From (10, 0) to (0, 4) at y 1 the shift is 1 * 10 / 4 = 2, which gives x 8 where the exact
  // value is 7.5.
  const auto shift = static_cast<int64_t>(descent * static_cast<uint64_t>(std::abs(dx)) / height);
  return static_cast<int32_t>(dx < 0 ? upper.x - shift : upper.x + shift);
}

// Between the rectangle's top and bottom the quadrilateral spans one range of x, whose ends lie on
// its edges.
bool QuadView::Touches(const Rect& rect) const {
  bool reaches_west = false;
  bool reaches_east = false;
  Point previous = corners_.back();
  for (const Point corner : corners_) {
    Point upper = std::exchange(previous, corner);
    Point lower = corner;
    if (lower.y < upper.y) std::swap(upper, lower);
    // An edge that passes this test and still needs cutting below has ends at different y, as
    // EdgeXAtY requires.
    if (lower.y < rect.y0 || upper.y > rect.y1) continue;

    const int32_t top_x = upper.y < rect.y0 ? EdgeXAtY(upper, lower, rect.y0) : upper.x;
    const int32_t bottom_x = lower.y > rect.y1 ? EdgeXAtY(upper, lower, rect.y1) : lower.x;
    // Different edges may set the two flags, so a rectangle inside the quadrilateral counts too:
    // for x 10 to 20 between upright edges at 0 and 100, the first sets west and the second east.
    reaches_west |= std::min(top_x, bottom_x) <= rect.x1;
    reaches_east |= std::max(top_x, bottom_x) >= rect.x0;
    if (reaches_west && reaches_east) return true;
  }
  return false;
}

}  // namespace tarnwick
