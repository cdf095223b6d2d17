#pragma once

#include <cstdint>

#include "foundation/core/function_ref.h"
#include "mapdb/layers/feature_table.h"

namespace tarnwick {

class CMapDatabase;

// A straight piece of a road, in the direction of its shape. Good only during its visit.
struct RoadPiece {
  // The piece's polyline in the tile.
  int32_t Feature() const { return tile.FeatureOf(record); }
  // 0 when the polyline is no part of the road network. It costs a lookup: ask last.
  int32_t Segment() const { return tile.ReadRecord(Feature()).segment; }

  Point from;
  Point to;
  const CPolylineTable& tile;
  int32_t record;
};

// Finds the pieces of the road layers around a point.
class CSegmentSearch {
 public:
  // Visits the pieces that meet the square, from the highways' layer down to the smallest streets.
  // `visit` may read the map, but must not open a layer.
  void ForEachPiece(const CMapDatabase& map, Point centre, int32_t half_side,
                    FunctionRef<void(const RoadPiece&)> visit);

 private:
  CPolylineTable tile_;
};

}  // namespace tarnwick
