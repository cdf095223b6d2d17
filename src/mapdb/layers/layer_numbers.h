// What the numbered layers of a map hold.
#pragma once

#include <cstdint>

namespace tarnwick {

// As stored in the layer directory. The first three are quadtrees of features, the others rasters.
enum LayerKind : uint16_t {
  LAYER_POINT = 0,
  LAYER_POLYLINE = 1,
  LAYER_AREA = 2,
  LAYER_RECORDS = 3,
  LAYER_BITMATRIX = 4,
};

// The lowest administrative areas, which cover the land without overlap.
inline constexpr int ADMIN_CELL_LAYER = 0;
inline constexpr int GREEN_SPACE_LAYER = 1;
inline constexpr int WATER_LAYER = 2;
inline constexpr int FIRST_AREA_LAYER = ADMIN_CELL_LAYER;
inline constexpr int LAST_AREA_LAYER = WATER_LAYER;

// From the smallest streets to the highways: a road's layer is the first plus its importance.
inline constexpr int FIRST_ROAD_LAYER = 3;
inline constexpr int FIRST_TRUNK_ROAD_LAYER = 5;
inline constexpr int LAST_ROAD_LAYER = 8;

inline constexpr int POI_LAYER = 9;
// Place names, from the smallest places to the largest.
inline constexpr int FIRST_PLACE_LAYER = 10;
inline constexpr int LAST_PLACE_LAYER = 13;
inline constexpr int FIRST_POINT_LAYER = POI_LAYER;
inline constexpr int LAST_POINT_LAYER = LAST_PLACE_LAYER;

// Every map has these. Higher numbers are raster side layers.
inline constexpr int STANDARD_LAYER_COUNT = 14;

constexpr LayerKind StandardLayerKind(int layer) {
  if (layer <= LAST_AREA_LAYER) return LAYER_AREA;
  return layer <= LAST_ROAD_LAYER ? LAYER_POLYLINE : LAYER_POINT;
}

}  // namespace tarnwick
