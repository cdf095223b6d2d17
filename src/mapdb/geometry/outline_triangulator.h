// Turning outlines into triangles. To triangulate a polygon with holes, add the sides of all its
// loops to a COutlineGraph and call RetriangulateOutline.
#pragma once

#include "mapdb/geometry/outline_graph.h"
#include "mapdb/geometry/triangle.h"

namespace tarnwick {

// Triangles that cover the inside of the outline exactly; some may have no area. The graph is used
// up. Loops may touch each other. The result is empty when a loop is not closed, or when edges
// cross, which has no exact answer in whole coordinates.
CTriangleArray RetriangulateOutline(COutlineGraph& graph);

// The same, with a choice of dropping straight vertices first and of clipping ears, which gives
// better shaped triangles than always cutting at the northernmost vertex.
CTriangleArray RetriangulateMesh(COutlineGraph& graph, bool simplify, bool ears);

// The mesh without its inner vertices, or the mesh as it is when that fails or changes its area,
// as it does for overlapping triangles.
CTriangleArray RebuildMesh(const CTriangleArray& triangles);

}  // namespace tarnwick
