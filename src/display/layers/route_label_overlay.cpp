/*
 * Composes the route, the flags and the labels on one canvas, passing one occupancy raster from
 * step to step. What a step marks there is taken for those after it, so the order of the calls in
 * Draw decides which item wins a contested place.
 */
#include "display/layers/route_label_overlay.h"

#include "foundation/locale/built_in_images.h"
#include "gui/graphics/image.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {

void CRouteLabelOverlay::SetMap(const ObjectRef<CMapDatabase>& map,
                                const ObjectRef<CStyleSheet>& styles, const OverlayState& state) {
  state_ = state;
  path_.SetMap(map, styles);
  labels_.SetMap(map, styles);
  labels_.SetModes(/*arrow_mode=*/!state.pedestrian, /*traffic_directions=*/!state.street_names);
}

void CRouteLabelOverlay::Draw(CCanvas& canvas, const Viewport& view) {
  // The raster must cover the clip rectangle before the route, the first to mark it, is drawn.
  raster_.Resize(canvas.ClipRect());
  path_.Draw(canvas, view, raster_);
  if (state_.departure) DrawFlag(canvas, view.ToPixel(*state_.departure), /*departure=*/true);
  if (state_.arrival) DrawFlag(canvas, view.ToPixel(*state_.arrival), /*departure=*/false);
  labels_.Draw(canvas, view, raster_, GetPoiCategoryModel().Get());
}

void CRouteLabelOverlay::DrawFlag(CCanvas& canvas, Point pixel, bool departure) {
  const ResourceBitmap* flag = GetLocalizedToolbarBitmap(departure);
  const Rect box = Rect::FromSize(pixel.x - flag->Width() / 2, pixel.y - flag->Height() / 2,
                                  flag->Width(), flag->Height());
  // The flag marks its box without asking whether it is free: flags are drawn even over the route
  // or each other, and just the labels have to give way.
  raster_.MarkRect(box);
  DrawResourceImage(flag, box.x0, box.y0, canvas);
}

}  // namespace tarnwick
