// Choosing the grid of a tile, and the cells in which each of its records is listed.
#pragma once

#include <optional>
#include <span>

#include "mapdb/geometry/triangle.h"
#include "mapdb/layers/layer_numbers.h"
#include "mapdb/layers/tile_grid.h"

namespace tarnwick {

struct CellLink {
  Point cell;
  int32_t record = 0;
};

struct GridPlan {
  TileGrid layout;
  CVector<CellLink> links;  // in record order
};

// The points, segments or triangles of some features of one kind.
class GridPlanner {
 public:
  explicit GridPlanner(LayerKind kind) : kind_(kind) {}

  // A feature by the points that its vertex indices name, and the position of the first index.
  void AddFeature(std::span<const Point> points, int32_t position);
  bool IsEmpty() const { return records_.IsEmpty(); }

  // Nothing when there would be more than `max_links`.
  std::optional<CVector<CellLink>> LinksIn(const TileGrid& layout, int32_t max_links) const;

  // These need at least one record; see GetBounds and BuildGrid of CFeatureTable.
  TileGrid ProposeLayout() const;
  std::optional<GridPlan> Plan(bool tune, bool coarsen, int32_t max_links) const;

 private:
  struct Record {
    int32_t position = 0;
    Triangle corners;  // a segment or a point repeats its last corner
  };

  LayerKind kind_;
  CVector<Record> records_;
};

}  // namespace tarnwick
