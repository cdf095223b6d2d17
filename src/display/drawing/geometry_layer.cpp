/*
 * Sends each layer of a map to the drawer for its kind, in the order of the style sheet.
 * Neighbouring line and bit matrix layers are collected in a run, which is drawn as soon as an
 * area or record layer follows, so that it lies beneath that layer. SetMap must come before Draw.
 */
#include "display/drawing/geometry_layer.h"

namespace tarnwick {

void CGeometryLayer::SetMap(ObjectRef<CLayerDirectory> layers, ObjectRef<CStyleSheet> styles) {
  layers_ = std::move(layers);
  styles_ = std::move(styles);
  edges_.SetStyleSheet(styles_);
  areas_.SetStyleSheet(styles_);
  runs_.SetStyleSheet(styles_);
  bit_matrices_.SetStyleSheet(styles_);
}

void CGeometryLayer::Draw(CCanvas& canvas, const Viewport& view) {
  CIntArray run;
  for (const int layer : styles_->DrawingOrderFor(layers_->LayerCount())) {
    const LayerKind kind = layers_->KindOf(layer);
    if (kind == LAYER_POLYLINE || kind == LAYER_BITMATRIX) {
      run.Append(layer);
    } else if (kind != LAYER_POINT) {
      DrawLines(canvas, view, run);
      run.Clear();
      DrawLayer(canvas, view, layer, 0);
    }
  }
  // Draws the lines that no area or record layer followed.
  DrawLines(canvas, view, run);
}

void CGeometryLayer::DrawLines(CCanvas& canvas, const Viewport& view, const CIntArray& run) {
  for (int pass = 0; pass < STYLE_PASS_COUNT; ++pass) {
    for (const int layer : run) DrawLayer(canvas, view, layer, pass);
  }
}

void CGeometryLayer::DrawLayer(CCanvas& canvas, const Viewport& view, int layer, int pass) {
  // Tested before OpenLayer, so a layer with nothing to draw in this pass is not opened.
  if (!styles_->EntryOf(layer, view.zoom).IsDrawn(pass)) return;
  switch (layers_->OpenLayer(layer)) {
    case LAYER_POLYLINE:
      return edges_.DrawLayer(canvas, layers_->GetPolylineLayer(), view, pass, layer);
    case LAYER_AREA: return areas_.DrawLayer(canvas, layers_->GetAreaLayer(), view, layer);
    case LAYER_RECORDS: return runs_.DrawLayer(canvas, layers_->GetRecordLayer(), view, layer);
    case LAYER_BITMATRIX:
      return bit_matrices_.DrawLayer(canvas, layers_->GetBitMatrixLayer(), view, pass, layer);
    case LAYER_POINT: return;
  }
}

}  // namespace tarnwick
