#pragma once

#include "display/drawing/viewport.h"
#include "foundation/core/function_ref.h"
#include "mapdb/layers/quad_layer.h"
#include "mapdb/layers/raster_layers.h"
#include "mapdb/layers/visitors.h"

namespace tarnwick {

// A rectangle of pixels together with the part of the map that can show in it. All clipping of the
// map is done through here, by not reading what lies elsewhere. The viewport must outlive it.
class DrawTransform {
 public:
  DrawTransform(const Viewport& view, const Rect& pixels);

  Point ToPixel(Point map_point) const { return view_.ToPixel(map_point); }
  // The upright rectangle of the map around all that can show.
  const Rect& MapRect() const { return map_rect_; }

  // Opens `table` at each tile of the layer that can show, and calls `visit`.
  void ForEachTile(const CQuadLayer& layer, CFeatureTable& table, FunctionRef<void()> visit) const;
  // Hands the visitor each record of the tile that can show, once.
  void VisitRecords(const CFeatureTable& table, CGridVisitor& visitor) const;
  // The cells of a raster layer that can show, row by row.
  void ForEachCellRun(const RasterExtent& extent, FunctionRef<void(const CellRun&)> visit) const;

 private:
  const Viewport& view_;
  Quadrilateral corners_;
  Rect map_rect_ = EMPTY_BOUNDS;
};

}  // namespace tarnwick
