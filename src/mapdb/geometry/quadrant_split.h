// Sharing out the geometry of a quadtree cell among its four children: 0 north-west, 1 north-east,
// 2 south-west, 3 south-east. No piece straddles a line through the centre. One that merely touches
// a line stays on its own side; one that lies on it goes east or south.
#pragma once

#include <array>

#include "foundation/containers/array.h"
#include "mapdb/geometry/triangle.h"

namespace tarnwick {

inline constexpr int QUADRANT_COUNT = 4;

constexpr int PointQuadrant(Point point, Point centre) {
  return (point.x >= centre.x ? 1 : 0) + (point.y >= centre.y ? 2 : 0);
}
// For pieces that cross neither line. The segment runs from (x0, y0) to (x1, y1).
int TriangleQuadrant(const Triangle& triangle, Point centre);
int SegmentQuadrant(const Rect& segment, Point centre);

using QuadrantTriangles = std::array<CTriangleArray, QUADRANT_COUNT>;

// Each quadrant's pieces keep the order of the input.
QuadrantTriangles SplitTrianglesToQuadrants(const CTriangleArray& triangles, Point centre);
// Adds the pieces of one triangle.
void SplitTriangleToQuadrants(const Triangle& triangle, Point centre, QuadrantTriangles& pieces);

struct PolylinePiece {
  CPairArray points;
  int quadrant = 0;
};

// The pieces in their order along the polyline; consecutive ones share their cut point, and a
// quadrant may receive several. Fewer than two points give no piece.
CVector<PolylinePiece> SplitPolylineToQuadrants(const CPairArray& polyline, Point centre);

}  // namespace tarnwick
