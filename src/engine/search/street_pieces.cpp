/*
 * Turns a street of the name index into its polyline records, one per call of Next, and into a
 * list of segment ids. Record, Ends and Text refer to the piece that the last successful Next
 * found.
 */
#include "engine/search/street_pieces.h"

#include "mapdb/places/admin_area_section.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {

StreetPieceCursor::StreetPieceCursor(const CMapDatabase& map, int32_t street)
    : map_(map), pieces_(map.GetAdminSection().ReadFeatures(street)) {}

bool StreetPieceCursor::Next() {
  const int32_t segment_count = map_.GetRoadNetwork().SegmentArrayCount();
  while (next_ < pieces_.Count()) {
    const FeatureAddress piece = map_.GetTileDirectory().Locate(ROAD_TILES, pieces_[next_++]);
    // Consecutive pieces in the same tile share one opening of the table.
    if (!tile_.IsOpen() || tile_.Address() != piece.table) tile_.Open(map_.GetStore(), piece.table);
    index_ = piece.index;
    record_ = tile_.ReadRecord(index_);
    CheckData(record_.segment >= -segment_count && record_.segment <= segment_count);
    if (record_.segment != 0) return true;
  }
  return false;
}

CIntArray StreetSegmentIds(const CMapDatabase& map, int32_t street) {
  CIntArray ids;
  for (StreetPieceCursor piece(map, street); piece.Next();) {
    ids.Append(-piece.Record().segment);
    // Nothing is merged: a segment with two pieces appears twice.
    ids.Append(piece.Record().segment);
  }
  return ids;
}

}  // namespace tarnwick
