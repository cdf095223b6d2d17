#pragma once

#include <cstdint>
#include <utility>

#include "foundation/containers/sorted_tree.h"
#include "mapdb/geometry/outline_graph.h"
#include "mapdb/geometry/point_quadtree.h"

namespace tarnwick {

// Takes a triangle out of the outline, and the corners that lose their last edge out of the index.
void CutTriangle(COutlineGraph& graph, CPointQuadtree& vertices, const Triangle& triangle);

// Cuts ears, smallest first, off the face at the graph's first vertex until the face is used up or
// has no ear left. The index holds the vertices of all loops, so an ear never swallows a hole.
// Both are kept up to date. Returns the triangles in cutting order.
CTriangleArray EarClipOutline(COutlineGraph& graph, CPointQuadtree& vertices);

}  // namespace tarnwick
