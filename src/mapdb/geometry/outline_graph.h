#pragma once

#include "foundation/containers/array.h"
#include "foundation/containers/sorted_tree.h"
#include "foundation/containers/tree_array.h"
#include "mapdb/geometry/triangle.h"

namespace tarnwick {

// The outline of an area as undirected edges between points. Adding an edge that is there removes
// it, so adding all sides of a mesh leaves its outline, and loops need no direction: a loop inside
// another is a hole. A vertex exists while it has an edge.
class COutlineGraph : public CObject {
 public:
  // Toggles the edge. Where an edge already leaves p or q along it, their common stretch cancels.
  void AddEdge(Point p, Point q);

  // Vertices are ordered by y, then by x.
  int VertexCount() const { return vertices_.Count(); }
  Point VertexAt(int index) const { return vertices_.At(index); }
  // -1 for a point that is no vertex.
  int FindVertex(Point point) const { return vertices_.Find(point); }
  // In ascending order of their direction's polar angle. Valid until the next AddEdge.
  const CPairArray& NeighboursAt(int index) const { return neighbours_.At(index); }

 private:
  // The neighbour of `from` in the direction of `toward`, or `toward` when there is none.
  Point NeighbourToward(Point from, Point toward) const;
  void ToggleEdge(Point p, Point q);
  void ToggleNeighbour(Point vertex, Point neighbour);

  CSortedTree<Point> vertices_;
  CTreeArray<CPairArray> neighbours_;  // parallel to the vertices
};

void AddTriangleEdges(COutlineGraph& graph, const Triangle& triangle);
void AddMeshEdges(COutlineGraph& graph, const CTriangleArray& triangles);

// Removes the vertices that merely lie on a straight edge.
void SimplifyOutline(COutlineGraph& graph);

// Where a walk that reached the vertex `at` from its neighbour `from` goes on along the same face.
Point NextOnOutline(const COutlineGraph& graph, Point at, Point from);

// The boundary of the face between the first two edges of vertex 0, without repeating its first
// point. Empty when there are no such edges.
CPairArray TraceOutline(const COutlineGraph& graph);

}  // namespace tarnwick
