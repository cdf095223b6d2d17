#pragma once

#include "mapdb/layers/feature_table.h"
#include "mapdb/map_database.h"

namespace tarnwick {

// Walks the polylines of a street, which is an object of the name index, keeping their tile open.
// Polylines that belong to no road segment are left out.
//
//   for (StreetPieceCursor piece(map, street); piece.Next();) Use(piece.Record().segment);
class StreetPieceCursor {
 public:
  StreetPieceCursor(const CMapDatabase& map, int32_t street);

  bool Next();
  const PolylineRecord& Record() const { return record_; }
  SegmentEnds Ends() const { return tile_.ReadEnds(index_); }
  // A text that the record names.
  String Text(uint16_t number) const { return tile_.Text(number); }

 private:
  const CMapDatabase& map_;
  CIntArray pieces_;
  int next_ = 0;
  CPolylineTable tile_;
  int32_t index_ = 0;
  PolylineRecord record_;
};

// Both ends of every piece: -s1, s1, -s2, s2 and so on.
CIntArray StreetSegmentIds(const CMapDatabase& map, int32_t street);

}  // namespace tarnwick
