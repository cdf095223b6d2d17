/*
 * Labels a whole view in one pass over the layers, from the topmost down, and hands each layer to
 * the labelers for its kind. They share one occupancy raster, so whatever is placed earlier takes
 * room from what comes later. A map and a style sheet must be set before drawing into a clip
 * rectangle that is not empty.
 */
#include "display/labels/label_set.h"

#include "display/labels/one_way_labeler.h"
#include "display/labels/place_labeler.h"
#include "display/labels/road_name_labeler.h"
#include "display/labels/road_number_labeler.h"
#include "display/labels/user_poi_labeler.h"

namespace tarnwick {

void CLabelSet::SetMap(const ObjectRef<CMapDatabase>& map, const ObjectRef<CStyleSheet>& styles) {
  map_ = map;
  styles_ = styles;
}

void CLabelSet::SetModes(bool arrow_mode, bool traffic_directions) {
  arrow_mode_ = arrow_mode;
  traffic_directions_ = traffic_directions;
}

void CLabelSet::Draw(CCanvas& canvas, const Viewport& view, COccupancyRaster& raster,
                     const CPoiCategorySource* categories) {
  // Cleared before the early return, so an empty clip rectangle leaves no icons from an earlier
  // draw.
  icons_.Clear();
  if (canvas.ClipRect().IsEmpty()) return;
  const LabelScene scene = {*map_, *styles_, view, canvas, raster};
  const CLayerDirectory& layers = map_->GetLayerDirectory();
  const CIntArray order = styles_->DrawingOrderFor(layers.LayerCount());
  // One filter serves the road layers of the whole draw.
  RoadNumberFilter plates;
  for (int i = order.Count() - 1; i >= 0; --i) {
    const LayerKind kind = layers.KindOf(order[i]);
    if (kind == LAYER_POINT) LabelPoints(scene, order[i], categories);
    if (kind == LAYER_POLYLINE) LabelRoads(scene, order[i], plates);
  }
}

void CLabelSet::LabelPoints(const LabelScene& scene, int layer,
                            const CPoiCategorySource* categories) {
  // Without categories the POI layer is labelled with names, like other point layers.
  if (layer == POI_LAYER && categories) {
    CPlaceLabeler(scene, layer).DrawIcons(*categories, icons_);
    CUserPoiLabeler(scene).Draw(*categories, icons_);
  } else if (labels_on_) {
    CPlaceLabeler(scene, layer).DrawNames();
  }
}

void CLabelSet::LabelRoads(const LabelScene& scene, int layer, RoadNumberFilter& plates) const {
  // Numbers go first and so have first claim on the room along the road.
  if (labels_on_) CRoadNumberLabeler(scene, layer, plates).Draw();
  if (traffic_directions_) {
    COneWayLabeler(scene, layer, arrow_mode_).Draw();
  } else if (labels_on_) {
    CRoadNameLabeler(scene, layer).Draw();
  }
}

}  // namespace tarnwick
