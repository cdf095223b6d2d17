#pragma once

#include "display/drawing/geometry_layer.h"
#include "display/layers/view_layer.h"

namespace tarnwick {

// The areas and lines of the document's map on white. It keeps its last picture, so after a move or
// a resize at the same zoom and rotation only the uncovered strips are painted.
class CBaseMapLayer : public CViewLayer, private CListener {
 public:
  explicit CBaseMapLayer(ObjectRef<CMapDocument> document);
  CBaseMapLayer(const CBaseMapLayer&) = delete;
  CBaseMapLayer& operator=(const CBaseMapLayer&) = delete;
  ~CBaseMapLayer() override;

  // Covers all of `rect`; with plain white while no map is open.
  void Draw(CCanvas& surface, const Rect& rect, Point centre) override;

 private:
  // The bitmap is larger than the view by this on every side.
  static constexpr int MARGIN = 16;

  void OnNotify(int code, intptr_t data) override;

  // Make the bitmap one of this size that shows this view.
  void Render(const Viewport& view, int width, int height);
  void RenderAll(const Viewport& view, int width, int height);
  void RenderShifted(const Viewport& view, int width, int height, const Rect& kept);
  void PaintStrip(const Rect& strip);

  CGeometryLayer geometry_;
  ObjectRef<CCanvas> bitmap_;
  Viewport view_;  // what the bitmap shows, unless it is dirty
  bool dirty_ = true;
};

}  // namespace tarnwick
