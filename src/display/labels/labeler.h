#pragma once

#include <optional>

#include "display/drawing/draw_transform.h"
#include "display/drawing/occupancy_raster.h"
#include "mapdb/map_database.h"
#include "mapdb/style/style_sheet.h"

namespace tarnwick {

// What the labelers of one draw share.
struct LabelScene {
  CMapDatabase& map;
  const CStyleSheet& styles;
  const Viewport& view;
  CCanvas& canvas;
  COccupancyRaster& raster;
};

// A label box keeps two pixels of space on every side.
bool LabelBoxFree(const COccupancyRaster& raster, const Rect& box);
void ReserveLabelBox(COccupancyRaster& raster, const Rect& box);

// Labels one layer in one draw: it visits the records of the tiles under the view, and for each
// looks for a free place, draws there and reserves it.
class CLabeler : public CGridVisitor {
 protected:
  CLabeler(const LabelScene& scene, int layer)
      : scene_(scene), style_(scene.styles.EntryOf(layer, scene.view.zoom)), layer_(layer) {}

  // The font of the layer's names or numbers; null when it has none at this zoom.
  CGlyphFont* FontOf(const LabelStyle& label) const {
    return style_.IsDrawn() ? scene_.styles.FontOf(label) : nullptr;
  }
  // Opens the layer, and `table` at one tile after the other, and labels their records.
  void VisitAll(CFeatureTable& table);
  // An edge in pixels, cut to the clip rectangle; nothing when it lies outside.
  std::optional<SegmentEnds> VisiblePart(const SegmentEnds& edge) const;

  // Called when the table has been opened at another tile.
  virtual void Setup() {}
  virtual void LabelRecord(int record) = 0;

  const LabelScene& scene_;
  const LayerStyleEntry& style_;

 private:
  void Visit(int record) final { LabelRecord(record); }

  int layer_;
};

}  // namespace tarnwick
