#pragma once

#include "display/labels/icon_candidate.h"
#include "display/labels/labeler.h"
#include "mapdb/poi/poi_category_source.h"

namespace tarnwick {

// Labels a point layer.
class CPlaceLabeler : public CLabeler {
 public:
  CPlaceLabeler(const LabelScene& scene, int layer) : CLabeler(scene, layer) {}

  // A dot and a name for each point. A name that finds no room has no dot either.
  void DrawNames();
  // An icon for each point of a visible category; those that find room are appended to `icons`.
  void DrawIcons(const CPoiCategorySource& categories, CIconCandidateArray& icons);

 private:
  void LabelRecord(int record) override;
  void DrawName(int record, Point at);
  void DrawIcon(int record, Point at);

  CPointTable table_;
  CGlyphFont* font_ = FontOf(style_.name);
  const CPoiCategorySource* categories_ = nullptr;  // null for names
  CIconCandidateArray* icons_ = nullptr;
};

}  // namespace tarnwick
