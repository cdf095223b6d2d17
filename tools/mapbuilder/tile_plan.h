// Sharing out the features of one layer among tiles, in memory.
#pragma once

#include <vector>

#include "mapbuilder/build_options.h"
#include "mapdb/geometry/triangle.h"

namespace tarnwick {

// A feature, or what lies of it in one tile. The shape is a Point, a CPairArray or a
// CTriangleArray.
template <typename Shape>
struct TilePart {
  int feature = 0;  // the caller's number
  Shape shape;
  Rect bounds;
  // Which part it was at each cut. Sorted by this, the parts of a polyline follow its direction.
  std::vector<int> order;
};

template <typename Shape>
struct PlannedTile {
  QuadCell cell;
  std::vector<TilePart<Shape>> parts;
};

template <typename Shape>
class TilePlan {
 public:
  void Add(int feature, Shape shape);
  // Cuts what was added into tiles of a map whose side is `map_size`. They come in the order of the
  // tile directory, and none is empty.
  std::vector<PlannedTile<Shape>> TakeTiles(int32_t map_size, const BuildOptions& options);

 private:
  std::vector<TilePart<Shape>> parts_;
};

// The triangles that have an area.
CTriangleArray WithoutSlivers(CTriangleArray triangles);

}  // namespace tarnwick
