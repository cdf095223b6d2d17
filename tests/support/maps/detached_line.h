#pragma once

#include "mapdb/layers/feature_table.h"
#include "mapdb/map_database.h"
#include "mapdb/places/tile_directory.h"

namespace tarnwick {

// Turns a road of one polyline into a line that is drawn but belongs to no segment. The map must be
// writable.
inline void DetachFromNetwork(const CMapDatabase& map, int road) {
  const CTileDirectory& tiles = map.GetTileDirectory();
  const FeatureAddress piece = tiles.Locate(ROAD_TILES, tiles.GetFirstPiece(road));
  CPolylineTable tile;
  tile.Open(map.GetStore(), piece.table);
  tile.GetAttributeTable().Records().Set(piece.index, PolylineRecord{.segment = 0});
}

}  // namespace tarnwick
