#pragma once

#include <optional>

#include "display/drawing/viewport.h"
#include "mapdb/layers/feature_table.h"
#include "mapdb/map_database.h"

namespace tarnwick {

// Follows a road through one tile edge by edge, across polylines and junctions, for as long as it
// keeps its name and its name would be written the same way round. Copy it to go both ways.
class RoadEdgeCursor {
 public:
  // On an edge record of a polyline of the open tile, facing in the reading direction: rightwards,
  // or along the polyline when the edge is vertical.
  RoadEdgeCursor(const CMapDatabase& map, const CPolylineTable& table, const Viewport& view,
                 int polyline, int record);

  // In pixels and in the walking direction.
  Point From() const { return edge_.from; }
  Point To() const { return edge_.to; }
  // TEXT_HORIZONTAL, TEXT_UPWARDS or TEXT_DOWNWARDS.
  int Orientation() const { return orientation_; }

  void TurnRound();
  // False, and it stays, where the road ends or bends too far.
  bool Advance();

 private:
  struct Edge {
    int polyline = 0;
    int record = 0;
    bool forward = true;  // in the order of the polyline's points
    Point from;
    Point to;
  };

  // The orientation of a text that is read along or against the edge's points; none when it would
  // run leftwards.
  std::optional<int> OrientationOf(const SegmentEnds& ends, const SegmentEnds& pixels,
                                   bool along) const;
  bool TryEdge(int polyline, int record, bool forward);
  // Enters a polyline at its first point or at its last.
  bool TryPolyline(int polyline, bool forward);
  bool AdvanceBeyondPolyline();

  const CMapDatabase& map_;
  const CPolylineTable& table_;
  const Viewport& view_;
  Edge edge_;
  int orientation_ = 0;
  bool with_text_ = true;  // whether it walks in the reading direction
};

}  // namespace tarnwick
