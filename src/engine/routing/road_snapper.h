#pragma once

#include <optional>

#include "engine/routing/segment_search.h"
#include "mapdb/roads/network_position.h"

namespace tarnwick {

// Places a point on a road. It searches squares of doubling size up to about 26 km around the point
// and takes the nearest piece that meets the first square with any, which may be a little farther
// than one just outside it. Of equally near roads the more important wins.
class CRoadSnapper : public CObject {
 public:
  // `connected_only` passes over roads that a car cannot enter from any other.
  std::optional<RoadLocation> Snap(const ObjectRef<CMapDatabase>& map, Point point,
                                   bool connected_only);

 private:
  CSegmentSearch search_;
};

// As Snap, but falls back on any road when no connected one is in reach.
std::optional<RoadLocation> SnapPointToRoad(const ObjectRef<CMapDatabase>& map, Point point,
                                            bool connected_only);

}  // namespace tarnwick
