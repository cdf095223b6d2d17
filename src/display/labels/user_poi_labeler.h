#pragma once

#include "display/labels/icon_candidate.h"
#include "display/labels/labeler.h"
#include "mapdb/poi/poi_category_source.h"

namespace tarnwick {

// Draws the icons of the user's own POIs that lie on the map, whatever the style sheet says.
class CUserPoiLabeler : public CObject {
 public:
  static constexpr int LAST_ZOOM = 6;

  explicit CUserPoiLabeler(const LabelScene& scene) : scene_(scene) {}

  // The icons that find room are appended to `icons`. It changes the map's open layer.
  void Draw(const CPoiCategorySource& categories, CIconCandidateArray& icons);

 private:
  const LabelScene& scene_;
};

}  // namespace tarnwick
