#include "mapdb/geometry/triangle.h"

namespace tarnwick {
namespace {

// Whether some point of the rectangle lies on the line from a to b or on its positive side.
bool ReachesInside(Point a, Point b, const Rect& rect) {
  const Point side = b - a;
  const Point innermost = {side.y < 0 ? rect.x1 : rect.x0, side.x > 0 ? rect.y1 : rect.y0};
  return Cross64(side, innermost - a) >= 0;
}

}  // namespace

uint64_t DoubledMeshArea(const CTriangleArray& triangles) {
  uint64_t sum = 0;
  for (const Triangle& triangle : triangles) sum += triangle.DoubledArea();
  return sum;
}

// Two convex shapes miss each other only when a side of one of them separates them.
bool TriangleMeetsRect(const Triangle& triangle, const Rect& rect) {
  const Rect common = RectIntersection(triangle.Bounds(), rect);
  if (common.IsEmpty()) return false;
  auto [a, b, c] = triangle;
  if (Cross64(b - a, c - a) < 0) std::swap(b, c);
  return ReachesInside(a, b, common) && ReachesInside(b, c, common) && ReachesInside(c, a, common);
}

}  // namespace tarnwick
