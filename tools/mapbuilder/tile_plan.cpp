#include "mapbuilder/tile_plan.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "foundation/core/math.h"
#include "mapbuilder/work_sharing.h"
#include "mapdb/geometry/outline_triangulator.h"
#include "mapdb/geometry/quadrant_split.h"

namespace tarnwick {
namespace {

// The road matcher ignores the last ten metres of a piece, so tiles must be a good deal wider.
constexpr int SMALLEST_TILE_LEVEL = 9;
// Far below what 16 bits can number, which leaves room for a fine grid.
constexpr int TILE_POINTS = 6000;

int PointCount(Point) { return 1; }
int PointCount(const CPairArray& points) { return points.Count(); }
int PointCount(const CTriangleArray& triangles) { return 3 * triangles.Count(); }

Rect BoundsOf(Point point) { return RectAround(point, point); }
Rect BoundsOf(const Triangle& triangle) { return triangle.Bounds(); }
template <typename T>
Rect BoundsOf(const CVector<T>& elements) {
  Rect bounds = EMPTY_BOUNDS;
  for (const T& element : elements) bounds = RectUnion(bounds, BoundsOf(element));
  return bounds;
}

// Each shape with its quadrant.
template <typename Shape>
using Cuts = std::vector<std::pair<Shape, int>>;

Cuts<Point> Cut(Point point, Point centre) { return {{point, PointQuadrant(point, centre)}}; }

Cuts<CPairArray> Cut(const CPairArray& points, Point centre) {
  Cuts<CPairArray> cuts;
  for (PolylinePiece& piece : SplitPolylineToQuadrants(points, centre)) {
    cuts.emplace_back(std::move(piece.points), piece.quadrant);
  }
  return cuts;
}

Cuts<CTriangleArray> Cut(const CTriangleArray& triangles, Point centre) {
  const QuadrantTriangles quadrants = SplitTrianglesToQuadrants(triangles, centre);
  Cuts<CTriangleArray> cuts;
  for (int quadrant = 0; quadrant < QUADRANT_COUNT; ++quadrant) {
    CTriangleArray mesh = WithoutSlivers(RebuildMesh(quadrants[quadrant]));
    if (!mesh.IsEmpty()) cuts.emplace_back(std::move(mesh), quadrant);
  }
  return cuts;
}

template <typename Shape>
bool Fits(const PlannedTile<Shape>& tile, const BuildOptions& options) {
  if (tile.cell.level <= SMALLEST_TILE_LEVEL) return true;
  if (tile.cell.level > options.largest_tile_level) return false;
  if (std::ssize(tile.parts) > options.tile_features) return false;
  int64_t points = 0;
  for (const TilePart<Shape>& part : tile.parts) points += PointCount(part.shape);
  return points <= TILE_POINTS;
}

// The parts that lie across the centre are cut on `threads` threads.
template <typename Shape>
std::array<PlannedTile<Shape>, QUADRANT_COUNT> Quarter(PlannedTile<Shape> tile, int threads) {
  std::array<PlannedTile<Shape>, QUADRANT_COUNT> quarters;
  for (int i = 0; i < QUADRANT_COUNT; ++i) quarters[i].cell = tile.cell.Child(i);
  const Point centre = tile.cell.Centre();
  const auto corner_of = [&](const TilePart<Shape>& part) {
    const int corner = PointQuadrant(part.bounds.TopLeft(), centre);
    return corner == PointQuadrant(part.bounds.BottomRight(), centre) ? corner : -1;
  };
  std::vector<const TilePart<Shape>*> across;
  for (const TilePart<Shape>& part : tile.parts) {
    if (corner_of(part) < 0) across.push_back(&part);
  }
  std::vector<Cuts<Shape>> cuts = MakeEach<Cuts<Shape>>(
      threads, across.size(), [&](size_t i) { return Cut(across[i]->shape, centre); });

  auto next_cuts = cuts.begin();
  for (TilePart<Shape>& part : tile.parts) {
    if (const int corner = corner_of(part); corner >= 0) {
      quarters[corner].parts.push_back(std::move(part));
      continue;
    }
    int position = 0;
    for (auto& [shape, quadrant] : *next_cuts++) {
      const Rect bounds = BoundsOf(shape);
      quarters[quadrant].parts.push_back({part.feature, std::move(shape), bounds, part.order});
      quarters[quadrant].parts.back().order.push_back(position++);
    }
  }
  return quarters;
}

// Adds the tiles that the cell is divided into, in the order of the tile directory. With a depth,
// the cells that many levels down come undivided.
template <typename Shape>
void Divide(PlannedTile<Shape> tile, const BuildOptions& options,
            std::vector<PlannedTile<Shape>>& tiles, int depth = -1) {
  if (tile.parts.empty()) return;
  if (depth == 0 || Fits(tile, options)) return tiles.push_back(std::move(tile));
  // Above the cells that are divided apart, the one thread that divides may share the cutting.
  auto quarters = Quarter(std::move(tile), depth > 0 ? ThreadsFor(options) : 1);
  for (PlannedTile<Shape>& quarter : quarters) {
    Divide(std::move(quarter), options, tiles, depth - 1);
  }
}

// Enough cells for each thread to take many, since towns hold far more than the countryside.
int SharedDepth(int threads) {
  int depth = 0;
  for (int cells = 1; cells < 16 * threads; cells *= QUADRANT_COUNT) ++depth;
  return depth;
}

}  // namespace

template <typename Shape>
void TilePlan<Shape>::Add(int feature, Shape shape) {
  const Rect bounds = BoundsOf(shape);
  parts_.push_back({feature, std::move(shape), bounds});
}

template <typename Shape>
std::vector<PlannedTile<Shape>> TilePlan<Shape>::TakeTiles(int32_t map_size,
                                                           const BuildOptions& options) {
  const int threads = ThreadsFor(options);
  std::vector<PlannedTile<Shape>> cells;
  Divide<Shape>({{0, 0, Log2Floor(map_size)}, std::exchange(parts_, {})}, options, cells,
                threads > 1 ? SharedDepth(threads) : -1);
  if (threads == 1) return cells;
  auto divided = MakeEach<std::vector<PlannedTile<Shape>>>(threads, cells.size(), [&](size_t i) {
    std::vector<PlannedTile<Shape>> tiles;
    Divide(std::move(cells[i]), options, tiles);
    return tiles;
  });
  std::vector<PlannedTile<Shape>> tiles;
  for (auto& below : divided) std::ranges::move(below, std::back_inserter(tiles));
  return tiles;
}

template class TilePlan<Point>;
template class TilePlan<CPairArray>;
template class TilePlan<CTriangleArray>;

CTriangleArray WithoutSlivers(CTriangleArray triangles) {
  const Triangle* end = std::remove_if(triangles.begin(), triangles.end(),
                                       [](const Triangle& t) { return t.DoubledArea() == 0; });
  triangles.Resize(static_cast<int>(end - triangles.begin()));
  return triangles;
}

}  // namespace tarnwick
