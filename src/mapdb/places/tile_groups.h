#pragma once

#include "mapdb/layers/layer_numbers.h"
#include "mapdb/places/tile_directory.h"

namespace tarnwick {

// The group of the tile directory that numbers a standard layer's features.
constexpr TileGroup GroupOfLayer(int layer) {
  if (layer <= LAST_AREA_LAYER) return AREA_TILES;
  return layer <= LAST_ROAD_LAYER ? ROAD_TILES : POINT_TILES;
}

constexpr int FirstLayerOfGroup(TileGroup group) {
  if (group == AREA_TILES) return FIRST_AREA_LAYER;
  return group == ROAD_TILES ? FIRST_ROAD_LAYER : FIRST_POINT_LAYER;
}

}  // namespace tarnwick
