// One drawer for each kind of layer that has a shape. Each paints an open layer within the clip
// rectangle of a canvas, and the pixels do not depend on that rectangle. The style index is the
// number of the layer.
#pragma once

#include "display/drawing/viewport.h"
#include "mapdb/layers/quad_layer.h"
#include "mapdb/layers/raster_layers.h"
#include "mapdb/style/style_sheet.h"

namespace tarnwick {

// Without a style sheet, as at first, a drawer is plain: it draws solid black with a one-pixel pen
// in pass 0, at every zoom.
class CLayerDrawer : public CObject {
 public:
  void SetStyleSheet(ObjectRef<CStyleSheet> styles) { styles_ = std::move(styles); }

 protected:
  const LayerStyleEntry& EntryOf(int style_index, int zoom) const;
  // Null for a solid fill.
  const CCanvas* PatternOf(const LayerStyleEntry& entry) const;

 private:
  ObjectRef<CStyleSheet> styles_;
};

// Fill patterns stay fixed to the map when it moves.
class CAreaDrawer : public CLayerDrawer {
 public:
  void DrawLayer(CCanvas& canvas, const CAreaLayer& layer, const Viewport& view,
                 int style_index = 0) const;
};

class CEdgeDrawer : public CLayerDrawer {
 public:
  void DrawLayer(CCanvas& canvas, const CPolylineLayer& layer, const Viewport& view, int pass = 0,
                 int style_index = 0) const;
};

class CRunLayerDrawer : public CLayerDrawer {
 public:
  void DrawLayer(CCanvas& canvas, const CRecordLayer& layer, const Viewport& view,
                 int style_index = 0) const;
};

// Draws a dot for each set cell, and nothing at zooms where a cell is larger than a pixel.
class CBitMatrixDrawer : public CLayerDrawer {
 public:
  void DrawLayer(CCanvas& canvas, const CBitMatrixLayer& layer, const Viewport& view, int pass = 0,
                 int style_index = 0) const;
};

}  // namespace tarnwick
