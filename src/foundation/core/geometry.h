// Integer geometry of the map and of the screen. Products are taken in 64 bits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace tarnwick {

struct Point {
  friend constexpr bool operator==(Point, Point) = default;

  int32_t x = 0;
  int32_t y = 0;
};

// Sums and differences wrap around, so coordinates from a damaged file are merely wrong.
constexpr Point operator+(Point a, Point b) {
  return {static_cast<int32_t>(int64_t{a.x} + b.x), static_cast<int32_t>(int64_t{a.y} + b.y)};
}
constexpr Point operator-(Point a, Point b) {
  return {static_cast<int32_t>(int64_t{a.x} - b.x), static_cast<int32_t>(int64_t{a.y} - b.y)};
}
constexpr Point PointAdd(Point a, Point b) { return a + b; }

// Both corners belong to the rectangle.
struct Rect {
  static constexpr Rect FromSize(int32_t x, int32_t y, int32_t width, int32_t height) {
    return {x, y, x + width - 1, y + height - 1};
  }

  constexpr int32_t Width() const { return x1 - x0 + 1; }
  constexpr int32_t Height() const { return y1 - y0 + 1; }
  constexpr bool IsEmpty() const { return x0 > x1 || y0 > y1; }
  constexpr Point TopLeft() const { return {x0, y0}; }
  constexpr Point BottomRight() const { return {x1, y1}; }
  // Rounded toward zero.
  constexpr Point Centre() const {
    return {static_cast<int32_t>((int64_t{x0} + x1) / 2),
            static_cast<int32_t>((int64_t{y0} + y1) / 2)};
  }
  constexpr Rect Moved(int32_t dx, int32_t dy) const {
    return {x0 + dx, y0 + dy, x1 + dx, y1 + dy};
  }
  // Larger by the margin on every side; a negative one shrinks it.
  constexpr Rect Grown(int32_t margin) const {
    return {x0 - margin, y0 - margin, x1 + margin, y1 + margin};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t x1 = 1;
  int32_t y1 = 1;
};

// Holds no point; its union with a rectangle is that rectangle.
inline constexpr Rect EMPTY_BOUNDS = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};

constexpr bool PointInRect(Point p, const Rect& r) {
  return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1;
}
constexpr bool RectInside(const Rect& inner, const Rect& outer) {
  return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 &&
         inner.y1 <= outer.y1;
}
constexpr bool RectsIntersect(const Rect& a, const Rect& b) {
  return !(b.x1 < a.x0 || b.y1 < a.y0 || a.x1 < b.x0 || a.y1 < b.y0);
}
constexpr bool RectsDiffer(const Rect& a, const Rect& b) { return a != b; }
// Empty when they do not intersect.
constexpr Rect RectIntersection(const Rect& a, const Rect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
// The smallest rectangle around both.
constexpr Rect RectUnion(const Rect& a, const Rect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
constexpr Rect RectUnion(const Rect& r, Point p) { return RectUnion(r, Rect{p.x, p.y, p.x, p.y}); }
// The rectangle with these opposite corners, in any order.
constexpr Rect RectAround(Point a, Point b) { return RectUnion(Rect{a.x, a.y, a.x, a.y}, b); }

constexpr int64_t Dot64(Point a, Point b) {
  // Unsigned, because two vectors of the most negative coordinates reach 2^63.
  return static_cast<int64_t>(static_cast<uint64_t>(int64_t{a.x} * b.x) +
                              static_cast<uint64_t>(int64_t{a.y} * b.y));
}
constexpr int64_t Cross64(Point a, Point b) { return int64_t{a.x} * b.y - int64_t{a.y} * b.x; }

// The Euclidean distance rounded down, at most INT32_MAX.
int32_t PointDistance(Point a, Point b);
inline int32_t DistanceXY(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return PointDistance({x1, y1}, {x2, y2});
}

// Orders vectors by atan2(y, x), ascending over (-pi, pi]: -1, 0 or 1.
int ComparePolarAngle(Point a, Point b);

// Cuts the segment from a to b to the rectangle, in place and keeping its direction. False when no
// part of it lies inside; the ends are then meaningless.
bool ClipSegmentToRect(Point& a, Point& b, const Rect& rect);

// Where a segment meets an axis-parallel line, in doubled coordinates: an even value is exact, an
// odd one lies between two integers. The two differ only for a segment that lies on the line.
struct LineCrossing {
  int64_t low = 0;
  int64_t high = 0;
};

// The crossing of the segment (s0, u0) to (s1, u1) with the line s = t, as values of u.
std::optional<LineCrossing> SegmentLineCrossing(int32_t t, int32_t s0, int32_t u0, int32_t s1,
                                                int32_t u1);

}  // namespace tarnwick
