/*
 * Finds road pieces near a point by walking each road layer's tiles that meet a square. One table
 * member is reopened for each tile and lent to the visitor, which is why a piece is good only
 * during its visit.
 */
#include "engine/routing/segment_search.h"

#include "foundation/core/math.h"
#include "mapdb/layers/visitors.h"
#include "mapdb/map_database.h"

namespace tarnwick {
namespace {

Rect SquareAround(Point centre, int64_t half_side) {
  // The sums are made in 64 bits and clamped, so a square at the edge of the coordinate range is
  // cut off and does not wrap around.
  return {ClampToInt32(centre.x - half_side), ClampToInt32(centre.y - half_side),
          ClampToInt32(centre.x + half_side), ClampToInt32(centre.y + half_side)};
}

bool MeetsRect(SegmentEnds piece, const Rect& rect) {
  return ClipSegmentToRect(piece.from, piece.to, rect);
}

}  // namespace

void CSegmentSearch::ForEachPiece(const CMapDatabase& map, Point centre, int32_t half_side,
                                  FunctionRef<void(const RoadPiece&)> visit) {
  const Rect square = SquareAround(centre, half_side);
  const auto visit_tile = [&](const QuadLeaf& leaf) {
    tile_.Open(map.GetStore(), leaf.table);
    ForEachRecord(tile_.GetGrid(), square, [&](int record) {
      const SegmentEnds piece = tile_.ReadSegment(record);
      // The grid yields candidates only, so each piece is clipped against the square.
      if (MeetsRect(piece, square)) visit({piece.from, piece.to, tile_, record});
    });
    return true;
  };
  for (int layer = LAST_ROAD_LAYER; layer >= FIRST_ROAD_LAYER; --layer) {
    map.GetLayerDirectory().OpenQuadLayer(layer).GetNodeStore().ForEachLeaf(square, visit_tile);
  }
  tile_.Close();
}

}  // namespace tarnwick
