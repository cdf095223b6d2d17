// What the two matchers share: the widening search and the best piece that it has found.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/routing/segment_search.h"
#include "mapdb/roads/road_accessor.h"

namespace tarnwick {

// A vehicle's place on a road.
struct RoadMatch {
  RoadLocation location;
  double bearing = 0;  // of the road there, in the direction of travel
};

// A piece of a road in the direction of travel.
struct DirectedPiece {
  int32_t segment = 0;  // signed id
  Point from;
  Point to;
};

// The farthest from a fix, in map units, at which a road is taken for the vehicle's.
inline constexpr int32_t MATCH_RADIUS = 300;

// Finds the nearest piece within 30 m that runs within 30 degrees of a heading.
class PieceMatcher {
 public:
  // Gives the point of the piece on which the vehicle would be, or nothing to refuse the piece.
  using Placement = FunctionRef<std::optional<Point>(const DirectedPiece&)>;

  // Of equally near pieces, the more important road's wins. Without a heading every piece is
  // offered in both directions.
  std::optional<RoadMatch> Find(const ObjectRef<CMapDatabase>& map, Point position,
                                std::optional<double> heading, Placement place);

 private:
  CSegmentSearch search_;
};

}  // namespace tarnwick
