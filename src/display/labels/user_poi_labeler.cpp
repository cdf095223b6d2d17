/*
 * Looks up the user's POIs in the visible part of the map and draws an icon for each one of a
 * visible category. The search runs in degrees while the view works in map units, so the visible
 * rectangle is converted one way for the tree and each position the other way for drawing.
 */
#include "display/labels/user_poi_labeler.h"

#include "display/labels/poi_icon_box.h"
#include "engine/search/poi_geography.h"

namespace tarnwick {
namespace {

// An icon whose centre lies just outside the view still shows in part.
constexpr int VIEW_MARGIN = 20;

}  // namespace

void CUserPoiLabeler::Draw(const CPoiCategorySource& categories, CIconCandidateArray& icons) {
  const ObjectRef<CPoiStore> store = categories.GetStore();
  if (!store || scene_.view.zoom > LAST_ZOOM || store->PoiCount() == 0) return;
  CPoiGeography geography;
  geography.Attach(&scene_.map);
  const DrawTransform transform(scene_.view, scene_.canvas.ClipRect().Grown(VIEW_MARGIN));
  // Limiting the view to the geography's square keeps the conversion to degrees within the area it
  // is meant for.
  const Rect shown = RectIntersection(transform.MapRect(), geography.Square());
  if (shown.IsEmpty()) return;

  store->GetTree().ForEachInRect(geography.MapRectToDegrees(shown), [&](int32_t id) {
    const PoiRecord poi = store->GetTree().ReadRecord(id);
    if (!categories.IsVisible(poi.category)) return;
    const std::optional<Point> point = geography.DegreesToMap(poi.position);
    // The tree was searched by a rectangle in degrees, so the converted point is tested again in
    // map units.
    if (!point || !PointInRect(*point, shown)) return;
    const Point at = transform.ToPixel(*point);
    const IconCandidate icon = {/*user_poi=*/true, at.x, at.y, id};
    // An icon is listed only if its box was drawn, so the list matches what is on the screen.
    if (DrawPoiIconBox(scene_.canvas, scene_.raster, icon, categories.GetIcon(poi.category),
                       RGB565_BLACK, RGB565_WHITE)) {
      icons.Append(icon);
    }
  });
}

}  // namespace tarnwick
