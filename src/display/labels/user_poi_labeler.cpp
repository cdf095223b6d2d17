#include "display/labels/user_poi_labeler.h"

#include "display/labels/poi_icon_box.h"

namespace tarnwick {
namespace {

// An icon whose centre lies just outside the view still shows in part.
constexpr int VIEW_MARGIN = 20;

}  // namespace

void CUserPoiLabeler::Draw(const CPoiCategorySource& categories, CIconCandidateArray& icons) {
  const ObjectRef<CPoiStore> store = categories.GetStore();
  if (!store || scene_.view.zoom > LAST_ZOOM || store->PoiCount() == 0) return;
  projection_.Attach(scene_.map);
  const DrawTransform transform(scene_.view, scene_.canvas.ClipRect().Grown(VIEW_MARGIN));
  const Rect shown = RectIntersection(transform.MapRect(), MapExtent());
  if (shown.IsEmpty()) return;
  const Rect window = RectIntersection(WindowAround(shown), POI_WORLD);
  if (window.IsEmpty()) return;

  store->GetTree().ForEachInRect(window, [&](int32_t id) {
    const PoiRecord poi = store->GetTree().ReadRecord(id);
    if (!categories.IsVisible(poi.category)) return;
    const std::optional<Point> point = ToMap(poi.position);
    if (!point) return;
    const Point at = transform.ToPixel(*point);
    const IconCandidate icon = {/*user_poi=*/true, at.x, at.y, id};
    if (DrawPoiIconBox(scene_.canvas, scene_.raster, icon, categories.GetIcon(poi.category),
                       RGB565_BLACK, RGB565_WHITE)) {
      icons.Append(icon);
    }
  });
}

Rect CUserPoiLabeler::WindowAround(const Rect& rect) const {
  Rect window = EMPTY_BOUNDS;
  for (const Point corner :
       {rect.TopLeft(), Point{rect.x1, rect.y0}, rect.BottomRight(), Point{rect.x0, rect.y1}}) {
    const GeoPoint degrees = projection_.MapToDegrees(corner);
    window = RectUnion(window, Point{TruncateToInt(degrees.longitude * POI_UNITS_PER_DEGREE),
                                     TruncateToInt(degrees.latitude * POI_UNITS_PER_DEGREE)});
  }
  return window;
}

std::optional<Point> CUserPoiLabeler::ToMap(Point position) const {
  const double longitude = position.x / POI_UNITS_PER_DEGREE;
  const double latitude = position.y / POI_UNITS_PER_DEGREE;
  if (!projection_.GetBounds().Contains(longitude, latitude)) return std::nullopt;
  const Point point = projection_.DegreesToMap(longitude, latitude);
  if (!PointInRect(point, MapExtent())) return std::nullopt;
  return point;
}

}  // namespace tarnwick
