#pragma once

#include "display/drawing/layer_drawers.h"
#include "mapdb/layers/layer_directory.h"

namespace tarnwick {

// Paints the areas, lines and rasters of a map in the drawing order of a style sheet. Consecutive
// line layers are drawn together, pass by pass, so that the casing of one road never cuts through
// the fill of another.
class CGeometryLayer : public CObject {
 public:
  void SetMap(ObjectRef<CLayerDirectory> layers, ObjectRef<CStyleSheet> styles);

  // Paints over what the clip rectangle holds. It changes the map's open layer.
  void Draw(CCanvas& canvas, const Viewport& view);

 private:
  void DrawLines(CCanvas& canvas, const Viewport& view, const CIntArray& run);
  void DrawLayer(CCanvas& canvas, const Viewport& view, int layer, int pass);

  ObjectRef<CLayerDirectory> layers_;
  ObjectRef<CStyleSheet> styles_;
  CEdgeDrawer edges_;
  CAreaDrawer areas_;
  CRunLayerDrawer runs_;
  CBitMatrixDrawer bit_matrices_;
};

}  // namespace tarnwick
