#pragma once

#include <array>
#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/function_ref.h"
#include "mapdb/geometry/outline_graph.h"
#include "mapdb/geometry/triangle.h"

namespace tarnwick {

// A set of points in memory, for finding those inside a triangle. Every node can hold one point of
// its region; further ones go to the quarters of that region.
class CPointQuadtree : public CObject {
 public:
  explicit CPointQuadtree(const Rect& bounds) : bounds_(bounds), nodes_(1) {}

  // The point must lie within the bounds and must not be held already.
  void Insert(Point point);
  // False when the point was not held.
  bool Remove(Point point);

  // The first point, parents before children, that lies in the triangle or on its sides, is none
  // of its corners and is accepted.
  std::optional<Point> Find(const Triangle& triangle, FunctionRef<bool(Point)> accept) const;

 private:
  struct PointQuadNode {
    std::array<int32_t, 4> children = {};  // 0 for none: the root is nobody's child
    int32_t held = 0;                      // points in this node and below
    Point point;
    bool occupied = false;
  };

  bool RemoveBelow(int index, const Rect& region, Point point);
  std::optional<Point> FindBelow(int index, const Rect& region, const Triangle& triangle,
                                 FunctionRef<bool(Point)> accept) const;

  Rect bounds_;
  CVector<PointQuadNode> nodes_;
};

CPointQuadtree BuildVertexIndex(const COutlineGraph& graph);

// A vertex in the triangle or on its sides, other than its corners.
std::optional<Point> FindVertexInTriangle(const CPointQuadtree& vertices, const Triangle& triangle);

// Such a vertex that, seen from corner p1, lies nearer to the side p1-p0 than `current` does, or
// in the same direction and closer.
std::optional<Point> FindBetterVertex(const CPointQuadtree& vertices, const Triangle& triangle,
                                      Point current);

}  // namespace tarnwick
