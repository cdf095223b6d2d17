// The roads of a source cut into tiles and numbered as segments and shape pieces, in memory.
#pragma once

#include <array>
#include <vector>

#include "mapbuilder/road_numbering.h"
#include "mapbuilder/tile_plan.h"
#include "mapdb/layers/layer_numbers.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/projection/map_projection.h"

namespace tarnwick {

struct PlannedSegment {
  const SourceRoad* road = nullptr;
  uint16_t length_metres = 0;
  int32_t first_piece = NO_PIECE;
  // The segment's share of the road's. A segment that has any is a single piece.
  HouseNumbers left_numbers;
  HouseNumbers right_numbers;
};

struct PlannedPiece {
  ShapePiece stored;
  int32_t segment = 0;
};

// Points into its source.
struct RoadPlan {
  static constexpr int LAYER_COUNT = LAST_ROAD_LAYER - FIRST_ROAD_LAYER + 1;

  std::array<std::vector<PlannedTile<CPairArray>>, LAYER_COUNT> layers;
  std::vector<PlannedPiece> pieces;      // one for each part of the tiles, in their order
  std::vector<PlannedSegment> segments;  // segment s at s - 1
  RoadNumbering numbering;
};

// Throws SourceError for a road that has no length or is too long for a segment.
RoadPlan PlanRoads(const MapSource& source, const CMapProjection& projection,
                   const BuildOptions& options);

}  // namespace tarnwick
