/*
 * Checks a position against a map before it is used there. The segment id is tested first, since
 * the shape and the length are then read by it.
 */
#include "engine/routing/stored_position.h"

#include <algorithm>

#include "engine/geometry/shape.h"
#include "mapdb/map_database.h"
#include "mapdb/roads/road_accessor.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {

bool PointFitsMap(const CMapDatabase& map, Point point) {
  const int32_t extent = map.GetLayerDirectory().OpenQuadLayer(POI_LAYER).Extent();
  return PointInRect(point, {0, 0, extent, extent});
}

bool PositionFitsMap(const ObjectRef<CMapDatabase>& map, const NetworkPosition& position) {
  const RoadLocation& location = position.location;
  const CRoadNetwork& roads = map->GetRoadNetwork();
  const int32_t last = roads.SegmentArrayCount();
  if (location.segment == 0 || location.segment < -last || location.segment > last) return false;

  const CPairArray shape = RoadAccessor(map).GetSegmentPoints(location.segment);
  // The recorded length and that of the drawn shape can differ, so a distance up to the longer one
  // is accepted.
  const int32_t length = std::max(roads.ReadSegment(location.segment).Length(), ShapeLength(shape));
  // The index names the piece that starts at that point: a shape of 4 points allows 0 to 2.
  return location.shape_index >= 0 && location.shape_index < shape.Count() - 1 &&
         location.distance >= 0 && location.distance <= length &&
         PointFitsMap(*map, location.point);
}

}  // namespace tarnwick
