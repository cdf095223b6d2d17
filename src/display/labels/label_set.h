#pragma once

#include "display/labels/icon_candidate.h"
#include "display/labels/labeler.h"
#include "mapdb/poi/poi_category_source.h"

namespace tarnwick {

class RoadNumberFilter;

// Labels a view: road numbers, road names or traffic directions, place names and POI icons. The
// layers that are drawn last are labelled first, and a label that finds no free place is left out.
class CLabelSet : public CObject {
 public:
  void SetMap(const ObjectRef<CMapDatabase>& map, const ObjectRef<CStyleSheet>& styles);
  // Off leaves only the icons and the traffic directions.
  void SetLabelsOn(bool on) { labels_on_ = on; }
  // Traffic directions take the place of road names. Without the arrow mode they are those of a
  // pedestrian, who may go both ways everywhere.
  void SetModes(bool arrow_mode, bool traffic_directions);

  // Draws within the canvas's clip rectangle, where the raster is free, and reserves what it draws.
  // `categories` may be null. It changes the map's open layer.
  void Draw(CCanvas& canvas, const Viewport& view, COccupancyRaster& raster,
            const CPoiCategorySource* categories);

  // The icons of the last draw.
  const CIconCandidateArray& GetIcons() const { return icons_; }

 private:
  void LabelPoints(const LabelScene& scene, int layer, const CPoiCategorySource* categories);
  void LabelRoads(const LabelScene& scene, int layer, RoadNumberFilter& plates) const;

  ObjectRef<CMapDatabase> map_;
  ObjectRef<CStyleSheet> styles_;
  bool labels_on_ = true;
  bool arrow_mode_ = true;
  bool traffic_directions_ = false;
  CIconCandidateArray icons_;
};

}  // namespace tarnwick
