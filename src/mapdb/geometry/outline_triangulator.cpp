#include "mapdb/geometry/outline_triangulator.h"

#include "mapdb/geometry/ear_clipper.h"
#include "mapdb/geometry/point_quadtree.h"

namespace tarnwick {
namespace {

// A plane triangulation has fewer than two triangles per vertex, and each vertex adds at most one
// without area.
constexpr int64_t MOST_TRIANGLES_PER_VERTEX = 3;

struct Edge {
  Point north;
  Point south;
};

// From north to south by their northern ends.
CVector<Edge> EdgesOf(const COutlineGraph& graph) {
  CVector<Edge> edges;
  for (int i = 0; i < graph.VertexCount(); ++i) {
    const Point vertex = graph.VertexAt(i);
    for (const Point neighbour : graph.NeighboursAt(i)) {
      if (DefaultCompare(vertex, neighbour) < 0) edges.Append({vertex, neighbour});
    }
  }
  return edges;
}

// Whether the ends of `edge` lie strictly on opposite sides of the line through `line`.
bool Straddles(const Edge& edge, const Edge& line) {
  const auto side = [&](Point end) {
    return CompareValues<int64_t>(Cross64(line.south - line.north, end - line.north), 0);
  };
  return side(edge.north) * side(edge.south) < 0;
}

bool HasCrossingEdges(const COutlineGraph& graph) {
  const CVector<Edge> edges = EdgesOf(graph);
  for (const Edge* a = edges.begin(); a != edges.end(); ++a) {
    for (const Edge* b = a + 1; b != edges.end() && b->north.y < a->south.y; ++b) {
      if (Straddles(*a, *b) && Straddles(*b, *a)) return true;
    }
  }
  return false;
}

// Makes every vertex that touches an edge a vertex of that edge, so that triangles can end there.
void SplitTouchedEdges(COutlineGraph& graph) {
  const CPointQuadtree vertices = BuildVertexIndex(graph);
  CVector<Edge> edges = EdgesOf(graph);
  while (!edges.IsEmpty()) {
    const auto [a, b] = edges.TakeLast();
    const std::optional<Point> touching = FindVertexInTriangle(vertices, {a, b, a});
    if (!touching) continue;
    AddTriangleEdges(graph, {a, b, *touching});
    edges.Append({a, *touching});
    edges.Append({*touching, b});
  }
}

class COutlineTriangulator {
 public:
  explicit COutlineTriangulator(COutlineGraph& graph)
      : graph_(graph), vertices_(BuildVertexIndex(graph)) {}

  CTriangleArray Run(bool ears) {
    const int64_t most_triangles = MOST_TRIANGLES_PER_VERTEX * graph_.VertexCount();
    while (graph_.VertexCount() >= 3) {
      const bool advanced = (ears && TryEars()) || CutAtFirstVertex();
      if (!advanced || output_.Count() > most_triangles) return {};
    }
    if (graph_.VertexCount() == 2) {
      const Point a = graph_.VertexAt(0);
      const Point b = graph_.VertexAt(1);
      graph_.AddEdge(a, b);
      output_.Append({a, b, a});
    }
    return std::move(output_);
  }

 private:
  bool TryEars() {
    const CTriangleArray ears = EarClipOutline(graph_, vertices_);
    AppendTriangles(output_, ears);
    return !ears.IsEmpty();
  }

  // Where other vertices lie in the first corner, the triangle reaches to one of them, which
  // joins a hole to the outer loop. False for an outline that is not closed.
  bool CutAtFirstVertex() {
    const CPairArray& neighbours = graph_.NeighboursAt(0);
    if (neighbours.Count() < 2) return false;
    const Triangle corner = {graph_.VertexAt(0), neighbours[0], neighbours[1]};
    Triangle cut = corner;
    for (auto inner = FindVertexInTriangle(vertices_, corner); inner;
         inner = FindBetterVertex(vertices_, corner, *inner)) {
      cut.p2 = *inner;
    }
    output_.Append(cut);
    CutTriangle(graph_, vertices_, cut);
    return true;
  }

  COutlineGraph& graph_;
  CPointQuadtree vertices_;
  CTriangleArray output_;
};

}  // namespace

CTriangleArray RetriangulateMesh(COutlineGraph& graph, bool simplify, bool ears) {
  SplitTouchedEdges(graph);
  if (HasCrossingEdges(graph)) return {};
  if (simplify) SimplifyOutline(graph);
  return COutlineTriangulator(graph).Run(ears);
}

CTriangleArray RetriangulateOutline(COutlineGraph& graph) {
  return RetriangulateMesh(graph, true, true);
}

CTriangleArray RebuildMesh(const CTriangleArray& triangles) {
  COutlineGraph graph;
  AddMeshEdges(graph, triangles);
  CTriangleArray rebuilt = RetriangulateOutline(graph);
  if (rebuilt.IsEmpty() || DoubledMeshArea(rebuilt) != DoubledMeshArea(triangles)) return triangles;
  return rebuilt;
}

}  // namespace tarnwick
