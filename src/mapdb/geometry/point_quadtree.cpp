#include "mapdb/geometry/point_quadtree.h"

#include "mapdb/geometry/quadrant_split.h"

namespace tarnwick {
namespace {

// The last column and row of the western and northern quarters.
Point Middle(const Rect& region) {
  return {static_cast<int32_t>((int64_t{region.x0} + region.x1) >> 1),
          static_cast<int32_t>((int64_t{region.y0} + region.y1) >> 1)};
}

int QuarterOf(const Rect& region, Point point) {
  const Point middle = Middle(region);
  return (point.x > middle.x ? 1 : 0) + (point.y > middle.y ? 2 : 0);
}

Rect Quarter(const Rect& region, int quarter) {
  const Point middle = Middle(region);
  const bool east = quarter & 1;
  const bool south = quarter & 2;
  return {east ? middle.x + 1 : region.x0, south ? middle.y + 1 : region.y0,
          east ? region.x1 : middle.x, south ? region.y1 : middle.y};
}

}  // namespace

void CPointQuadtree::Insert(Point point) {
  TW_ASSERT(PointInRect(point, bounds_));
  Rect region = bounds_;
  int index = 0;
  while (nodes_[index].occupied) {
    TW_ASSERT(nodes_[index].point != point);
    ++nodes_[index].held;
    const int quarter = QuarterOf(region, point);
    if (nodes_[index].children[quarter] == 0) {
      nodes_[index].children[quarter] = nodes_.Count();
      nodes_.Append({});
    }
    index = nodes_[index].children[quarter];
    region = Quarter(region, quarter);
  }
  PointQuadNode& node = nodes_[index];
  ++node.held;
  node.point = point;
  node.occupied = true;
}

bool CPointQuadtree::Remove(Point point) { return RemoveBelow(0, bounds_, point); }

bool CPointQuadtree::RemoveBelow(int index, const Rect& region, Point point) {
  PointQuadNode& node = nodes_[index];
  if (node.occupied && node.point == point) {
    node.occupied = false;
  } else {
    const int quarter = QuarterOf(region, point);
    const int child = node.children[quarter];
    if (child == 0 || !RemoveBelow(child, Quarter(region, quarter), point)) return false;
  }
  --node.held;
  return true;
}

std::optional<Point> CPointQuadtree::Find(const Triangle& triangle,
                                          FunctionRef<bool(Point)> accept) const {
  return FindBelow(0, bounds_, triangle, accept);
}

std::optional<Point> CPointQuadtree::FindBelow(int index, const Rect& region,
                                               const Triangle& triangle,
                                               FunctionRef<bool(Point)> accept) const {
  const PointQuadNode& node = nodes_[index];
  if (node.held == 0 || !TriangleMeetsRect(triangle, region)) return std::nullopt;
  const Point point = node.point;
  if (node.occupied && point != triangle.p0 && point != triangle.p1 && point != triangle.p2 &&
      PointInTriangleClosed(triangle, point) && accept(point)) {
    return point;
  }
  for (int quarter = 0; quarter < QUADRANT_COUNT; ++quarter) {
    const int child = node.children[quarter];
    if (child == 0) continue;
    if (const auto found = FindBelow(child, Quarter(region, quarter), triangle, accept)) {
      return found;
    }
  }
  return std::nullopt;
}

CPointQuadtree BuildVertexIndex(const COutlineGraph& graph) {
  Rect bounds = EMPTY_BOUNDS;
  for (int i = 0; i < graph.VertexCount(); ++i) bounds = RectUnion(bounds, graph.VertexAt(i));
  CPointQuadtree vertices(bounds);
  for (int i = 0; i < graph.VertexCount(); ++i) vertices.Insert(graph.VertexAt(i));
  return vertices;
}

std::optional<Point> FindVertexInTriangle(const CPointQuadtree& vertices,
                                          const Triangle& triangle) {
  return vertices.Find(triangle, [](Point) { return true; });
}

std::optional<Point> FindBetterVertex(const CPointQuadtree& vertices, const Triangle& triangle,
                                      Point current) {
  const Point eye = triangle.p1;
  return vertices.Find(triangle, [&](Point point) {
    const int64_t turn = Cross64(current - eye, point - eye);
    return turn > 0 || (turn == 0 && Dot64(current - point, eye - point) < 0);
  });
}

}  // namespace tarnwick
