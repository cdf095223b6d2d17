/*
 * Chains the Lambert projection with the origin of one map's first point layer, which Attach
 * copies along with the size and the bounds. Attach has to run before either conversion.
 */
#include "mapdb/projection/map_projection.h"

#include "foundation/core/math.h"
#include "mapdb/map_database.h"

namespace tarnwick {
namespace {

// About 6 cm on the ground.
constexpr double LATITUDE_TOLERANCE = 1e-8;

}  // namespace

void CMapProjection::Attach(CMapDatabase& map) {
  const CQuadLayer& layer = map.GetLayerDirectory().OpenQuadLayer(FIRST_POINT_LAYER);
  origin_ = layer.Origin();
  size_ = layer.Extent();
  const ProjectionValues values = map.GetProjectionParams().Decode();
  bounds_ = values.bounds;
  lambert_.SetParameters(values);
  lambert_.SetTolerance(LATITUDE_TOLERANCE);
}

Point CMapProjection::DegreesToMap(double longitude, double latitude) const {
  const Point plane = lambert_.ProjectToTenths(longitude, latitude);
  // Widened first, because the difference of two int32_t values may not fit in one. A place too
  // far off lands on the limit.
  return {ClampToInt32(int64_t{plane.x} - origin_.x), ClampToInt32(int64_t{plane.y} - origin_.y)};
}

GeoPoint CMapProjection::MapToDegrees(Point point) const {
  return lambert_.UnprojectTenths(int64_t{point.x} + origin_.x, int64_t{point.y} + origin_.y);
}

}  // namespace tarnwick
