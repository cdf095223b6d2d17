// Triangles, of which all areas are made. Every test is exact and counts the sides as inside.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/containers/array.h"
#include "foundation/core/geometry.h"

namespace tarnwick {

// The corners may come in either order, and may lie on one line.
struct Triangle {
  friend bool operator==(const Triangle&, const Triangle&) = default;

  Rect Bounds() const { return RectUnion(RectAround(p0, p1), p2); }
  // Twice the area, which is a whole number.
  int64_t DoubledArea() const {
    const int64_t cross = Cross64(p1 - p0, p2 - p0);
    return cross < 0 ? -cross : cross;
  }

  Point p0;
  Point p1;
  Point p2;
};

using CTriangleArray = CVector<Triangle>;

// Overlapping parts count once for each triangle.
uint64_t DoubledMeshArea(const CTriangleArray& triangles);

inline void AppendTriangles(CTriangleArray& target, const CTriangleArray& source) {
  target.AppendAll(source.Span());
}

bool TriangleMeetsRect(const Triangle& triangle, const Rect& rect);

inline bool SpanMeetsTriangleV(const Triangle& triangle, int32_t x, int32_t y_low, int32_t y_high) {
  return TriangleMeetsRect(triangle, {x, y_low, x, y_high});
}
inline bool SpanMeetsTriangleH(const Triangle& triangle, int32_t y, int32_t x_low, int32_t x_high) {
  return TriangleMeetsRect(triangle, {x_low, y, x_high, y});
}
inline bool PointInTriangleClosed(const Triangle& triangle, Point point) {
  return SpanMeetsTriangleV(triangle, point.x, point.y, point.y);
}

}  // namespace tarnwick
