/*
 * Converts between the user's POI positions, integers of 1e-7 degree, and the units of one map.
 * Attach sets the map and its projection and must come before the other methods. Single points go
 * through the projection directly, while a rectangle is sampled along its edges and widened, so
 * that a search in degrees does not miss what lies in it on the map.
 */
#include "engine/search/poi_geography.h"

#include "foundation/core/math.h"
#include "mapdb/picking/area_hit_tester.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {
namespace {

constexpr double DEGREES_PER_UNIT = 1e-7;

}  // namespace

ObjectRef<CPoiStore> GetUserPoiStore() {
  const ObjectRef<CPoiCategoryModel> model = GetPoiCategoryModel();
  // Without a category model there is no store either, and callers must test for null.
  return model ? model->GetStore() : nullptr;
}

void CPoiGeography::Attach(const ObjectRef<CMapDatabase>& map) {
  map_ = map;
  projection_.Attach(*map);
}

Point CPoiGeography::Project(Point position) const {
  // A longitude of 133700000 becomes 13.37 degrees.
  return projection_.DegreesToMap(position.x * DEGREES_PER_UNIT, position.y * DEGREES_PER_UNIT);
}

std::optional<Point> CPoiGeography::DegreesToMap(Point position) const {
  // Project alone would also give a point for a position off the map.
  if (!projection_.GetBounds().Contains(position.x * DEGREES_PER_UNIT,
                                        position.y * DEGREES_PER_UNIT)) {
    return std::nullopt;
  }
  return Project(position);
}

Point CPoiGeography::MapToDegrees(Point point) const {
  const int32_t size = projection_.GetSize();
  // Clamping moves an outside point to the edge of the map's square.
  const auto [longitude, latitude] =
      projection_.MapToDegrees({std::clamp(point.x, 0, size), std::clamp(point.y, 0, size)});
  return {TruncateToInt(longitude * POI_UNITS_PER_DEGREE),
          TruncateToInt(latitude * POI_UNITS_PER_DEGREE)};
}

Rect CPoiGeography::MapRectToDegrees(const Rect& rect) const {
  // Parallels are arcs on the map, so the corners alone would cut a strip off the top or bottom.
  constexpr int STEPS = 64;
  constexpr int32_t MARGIN = 100;  // about a metre: for what lies between the steps, and rounding
  const int32_t left = std::clamp(rect.x0, 0, projection_.GetSize());
  // 64 bits, as the width is multiplied by up to 64 below.
  const int64_t width = std::clamp(rect.x1, 0, projection_.GetSize()) - left;
  Rect degrees = EMPTY_BOUNDS;
  for (int step = 0; step <= STEPS; ++step) {
    // Multiplying before dividing makes the last step land exactly on the right edge. A width of
    // 640 from 0 gives 0, 10, 20 and so on to 640.
    const auto x = static_cast<int32_t>(left + width * step / STEPS);
    degrees = RectUnion(RectUnion(degrees, MapToDegrees({x, rect.y0})), MapToDegrees({x, rect.y1}));
  }
  degrees = RectIntersection(degrees, POI_WORLD);
  // Emptiness is tested before growing, so that the margin is not added to a rectangle with
  // nothing in it. The second intersection cuts off what the margin adds beyond the world.
  return degrees.IsEmpty() ? Rect{0, 0, 0, 0} : RectIntersection(degrees.Grown(MARGIN), POI_WORLD);
}

Rect CPoiGeography::AreaRect(int32_t area_id) const {
  const CAdminAreaTable& areas = map_->GetAdminSection().GetAreaTable();
  const int32_t index = areas.FindById(area_id);
  // An area that the map lacks gives the zero rectangle.
  return index == NO_AREA ? Rect{0, 0, 0, 0} : MapRectToDegrees(areas.ReadArea(index).bounds);
}

int32_t CPoiGeography::AreaAt(Point position) const {
  const std::optional<Point> point = DegreesToMap(position);
  return point ? CAreaHitTester().FindAreaAt(*map_, *point) : -1;
}

}  // namespace tarnwick
