// A NetworkPosition in a map's state file.
#pragma once

#include "foundation/core/object.h"
#include "foundation/store/stored_value.h"
#include "mapdb/roads/network_position.h"

namespace tarnwick {

class CMapDatabase;

struct StoredPosition : NetworkPosition {
  auto Fields() {
    return std::tie(at_node, RESERVED<3>, location.segment, location.shape_index, location.point,
                    location.distance);
  }
};

// Whether a point lies in the map's square, its far edges included.
bool PointFitsMap(const CMapDatabase& map, Point point);
// Whether the map has the position's segment, and its other numbers are in range there.
bool PositionFitsMap(const ObjectRef<CMapDatabase>& map, const NetworkPosition& position);

}  // namespace tarnwick
