#include "mapdb/geometry/outline_graph.h"

#include <algorithm>
#include <utility>

namespace tarnwick {
namespace {

// Where the neighbour in the direction of `toward` is, or belongs.
int DirectionIndex(const CPairArray& neighbours, Point vertex, Point toward) {
  const auto before = [&](Point neighbour) {
    return ComparePolarAngle(neighbour - vertex, toward - vertex) < 0;
  };
  return static_cast<int>(std::partition_point(neighbours.begin(), neighbours.end(), before) -
                          neighbours.begin());
}

bool LiesBetween(Point point, Point a, Point b) {
  return Cross64(b - point, a - point) == 0 && Dot64(b - point, a - point) < 0;
}

}  // namespace

void COutlineGraph::AddEdge(Point p, Point q) {
  while (p != q) {
    Point reached = NeighbourToward(p, q);
    if (reached == q) {
      std::swap(p, q);
      reached = NeighbourToward(p, q);
    }
    // Unless this is the edge itself, it removes an overlapping one and leaves the difference.
    ToggleEdge(p, reached);
    p = reached;
  }
}

Point COutlineGraph::NeighbourToward(Point from, Point toward) const {
  const int vertex = FindVertex(from);
  if (vertex < 0) return toward;
  const CPairArray& neighbours = NeighboursAt(vertex);
  const int index = DirectionIndex(neighbours, from, toward);
  const bool found =
      index < neighbours.Count() && ComparePolarAngle(neighbours[index] - from, toward - from) == 0;
  return found ? neighbours[index] : toward;
}

void COutlineGraph::ToggleEdge(Point p, Point q) {
  ToggleNeighbour(p, q);
  ToggleNeighbour(q, p);
}

void COutlineGraph::ToggleNeighbour(Point vertex, Point neighbour) {
  const int index = FindVertex(vertex);
  if (index < 0) return neighbours_.InsertAt(vertices_.Insert(vertex), CPairArray{neighbour});

  CPairArray& neighbours = neighbours_.At(index);
  const int position = DirectionIndex(neighbours, vertex, neighbour);
  if (position == neighbours.Count() || neighbours[position] != neighbour) {
    neighbours.InsertAt(position, neighbour);
  } else if (neighbours.Count() > 1) {
    neighbours.RemoveAt(position);
  } else {
    vertices_.RemoveAt(index);
    neighbours_.RemoveAt(index);
  }
}

void AddTriangleEdges(COutlineGraph& graph, const Triangle& triangle) {
  graph.AddEdge(triangle.p0, triangle.p1);
  graph.AddEdge(triangle.p1, triangle.p2);
  graph.AddEdge(triangle.p2, triangle.p0);
}

void AddMeshEdges(COutlineGraph& graph, const CTriangleArray& triangles) {
  for (const Triangle& triangle : triangles) AddTriangleEdges(graph, triangle);
}

void SimplifyOutline(COutlineGraph& graph) {
  for (int i = 0; i < graph.VertexCount();) {
    const Point vertex = graph.VertexAt(i);
    const CPairArray& neighbours = graph.NeighboursAt(i);
    if (neighbours.Count() == 2 && LiesBetween(vertex, neighbours[0], neighbours[1])) {
      AddTriangleEdges(graph, {neighbours[0], vertex, neighbours[1]});
    } else {
      ++i;
    }
  }
}

Point NextOnOutline(const COutlineGraph& graph, Point at, Point from) {
  const CPairArray& neighbours = graph.NeighboursAt(graph.FindVertex(at));
  const int back = DirectionIndex(neighbours, at, from);
  return back == 0 ? neighbours.Last() : neighbours[back - 1];
}

CPairArray TraceOutline(const COutlineGraph& graph) {
  if (graph.VertexCount() == 0 || graph.NeighboursAt(0).Count() < 2) return {};
  const Point first = graph.VertexAt(0);
  const Point last = graph.NeighboursAt(0)[1];

  // Each directed edge has one successor and one predecessor, so the walk always comes back.
  CPairArray ring = {first};
  Point from = first;
  Point at = graph.NeighboursAt(0)[0];
  while (from != last || at != first) {
    ring.Append(at);
    from = std::exchange(at, NextOnOutline(graph, at, from));
  }
  return ring;
}

}  // namespace tarnwick
