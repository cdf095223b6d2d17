/*
 * Measures distances, orders directions, clips segments and finds where they cross a line, all in
 * integers. Clipping loops over two helpers: SidesOutside tells which edges an end lies beyond,
 * and MoveToEdge brings it to one of them with Interpolate. The other three functions stand alone.
 */
#include "foundation/core/geometry.h"

#include <cstdlib>
#include <utility>

#include "foundation/core/math.h"

namespace tarnwick {
namespace {

enum Side { LEFT = 1, RIGHT = 2, ABOVE = 4, BELOW = 8 };

int SidesOutside(Point p, const Rect& rect) {
  return (p.x < rect.x0 ? LEFT : 0) | (p.x > rect.x1 ? RIGHT : 0) | (p.y < rect.y0 ? ABOVE : 0) |
         (p.y > rect.y1 ? BELOW : 0);
}

// The u of the segment (s0, u0) to (s1, u1) at s, which lies between s0 and s1; rounded toward u0.
int32_t Interpolate(int64_t s, int64_t s0, int64_t u0, int64_t s1, int64_t u1) {
  // Two factors of up to 2^32 - 1 fit an unsigned product but not a signed one.
  const uint64_t product = static_cast<uint64_t>(std::abs(s - s0)) * std::abs(u1 - u0);
  const auto step = static_cast<int64_t>(product / std::abs(s1 - s0));
  return static_cast<int32_t>(u1 < u0 ? u0 - step : u0 + step);
}

// The ends must share no side. They then differ in the coordinate that is set, so Interpolate does
// not divide by zero.
void MoveToEdge(Point& end, Point other, int sides, const Rect& rect) {
  if (sides & (LEFT | RIGHT)) {
    const int32_t x = sides & LEFT ? rect.x0 : rect.x1;
    end = {x, Interpolate(x, end.x, end.y, other.x, other.y)};
  } else {
    const int32_t y = sides & ABOVE ? rect.y0 : rect.y1;
    end = {Interpolate(y, end.y, end.x, other.y, other.x), y};
  }
}

}  // namespace

int32_t PointDistance(Point a, Point b) {
  const int64_t dx = std::abs(int64_t{a.x} - b.x);
  const int64_t dy = std::abs(int64_t{a.y} - b.y);
  // Beyond this the result is capped anyway, and the squares of what is left sum to less than
  // 2^63.
  if (dx > INT32_MAX || dy > INT32_MAX) return INT32_MAX;
  return ClampToInt32(ISqrt64(dx * dx + dy * dy));
}

int ComparePolarAngle(Point a, Point b) {
  if ((a.y < 0) != (b.y < 0)) return a.y < 0 ? -1 : 1;
  // On the axis the cross product is 0 even for opposite directions, so the sign of x tells pi
  // from 0.
  if (a.y == 0 && b.y == 0) return a.x < 0 ? (b.x >= 0 ? 1 : 0) : (b.x > 0 ? 0 : -1);
  return CompareValues<int64_t>(0, Cross64(a, b));
}

bool ClipSegmentToRect(Point& a, Point& b, const Rect& rect) {
  if (rect.IsEmpty()) return false;
  // Every step moves an end toward the other one, so this ends.
  for (;;) {
    const int a_sides = SidesOutside(a, rect);
    const int b_sides = SidesOutside(b, rect);
    // A miss past a corner shows only after a move. With a rectangle from 0 to 10 both ways, (-6,
    // 8) to (4, 18) first becomes (0, 14) to (4, 18), and now both ends are below.
    if (a_sides & b_sides) return false;
    if (a_sides) {
      MoveToEdge(a, b, a_sides, rect);
    } else if (b_sides) {
      MoveToEdge(b, a, b_sides, rect);
    } else {
      return true;
    }
  }
}

std::optional<LineCrossing> SegmentLineCrossing(int32_t t, int32_t s0, int32_t u0, int32_t s1,
                                                int32_t u1) {
  if (t < std::min(s0, s1) || t > std::max(s0, s1)) return std::nullopt;
  if (s0 == s1) return LineCrossing{2 * int64_t{std::min(u0, u1)}, 2 * int64_t{std::max(u0, u1)}};

  const uint64_t span = std::abs(int64_t{s1} - s0);
  const uint64_t product =
      static_cast<uint64_t>(std::abs(int64_t{t} - s0)) * std::abs(int64_t{u1} - u0);
  // Any remainder adds one, not just an exact half: from (0, 0) to (3, 1), t = 1 gives quotient 0
  // and remainder 1, so 1, which means between 0 and 1.
  const auto halves = static_cast<int64_t>(2 * (product / span) + (product % span != 0));
  const int64_t crossing = 2 * int64_t{u0} + (u1 < u0 ? -halves : halves);
  return LineCrossing{crossing, crossing};
}

}  // namespace tarnwick
