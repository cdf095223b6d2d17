#include "display/drawing/draw_transform.h"

#include "mapdb/layers/grid_scan.h"

namespace tarnwick {
namespace {

// Vertices are rounded to pixels and lines once more, so a shape can colour pixels a little away
// from where it lies. A rotation and its inverse each lose up to a map unit on top of that.
constexpr int ROUNDING_PIXELS = 1;
constexpr int ROUNDING_UNITS = 3;

// The diagonal of the largest map: nothing is rotated to beyond it, and a square of this reach can
// be turned back within 32 bits.
constexpr int64_t ROTATED_REACH = 1'518'500'000;

Rect RotatedRectUnder(const Viewport& view, const Rect& pixels) {
  const auto units = [&](int64_t pixel, int slack) {
    const int64_t rotated = (int64_t{ClampToInt32(pixel)} << view.zoom) + slack;
    return static_cast<int32_t>(std::clamp(rotated, -ROTATED_REACH, ROTATED_REACH));
  };
  const Rect wider = pixels.Grown(ROUNDING_PIXELS);
  return {units(int64_t{view.origin.x} + wider.x0, -ROUNDING_UNITS),
          units(int64_t{view.origin.y} + wider.y0, -ROUNDING_UNITS),
          units(int64_t{view.origin.x} + wider.x1 + 1, ROUNDING_UNITS),
          units(int64_t{view.origin.y} + wider.y1 + 1, ROUNDING_UNITS)};
}

}  // namespace

DrawTransform::DrawTransform(const Viewport& view, const Rect& pixels) : view_(view) {
  const Rect r = RotatedRectUnder(view, pixels);
  corners_ = {{{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}}};
  for (Point& corner : corners_) {
    corner = view.rotation.Unrotate(corner);
    map_rect_ = RectUnion(map_rect_, corner);
  }
}

void DrawTransform::ForEachTile(const CQuadLayer& layer, CFeatureTable& table,
                                FunctionRef<void()> visit) const {
  QuadView turned;
  turned.SetQuad(corners_);
  const auto can_show = [&](const Rect& cell) {
    return RectsIntersect(cell, map_rect_) && (!view_.IsRotated() || turned.Touches(cell));
  };
  layer.GetNodeStore().ForEachLeafWhere(can_show, [&](const QuadLeaf& leaf) {
    table.Open(layer.GetStore(), leaf.table);
    visit();
    return true;
  });
  table.Close();
}

void DrawTransform::VisitRecords(const CFeatureTable& table, CGridVisitor& visitor) const {
  visitor.SetGrid(table.GetGrid());
  if (view_.IsRotated()) {
    visitor.VisitQuad(corners_);
  } else {
    visitor.VisitRect(map_rect_);
  }
}

void DrawTransform::ForEachCellRun(const RasterExtent& extent,
                                   FunctionRef<void(const CellRun&)> visit) const {
  GridScan scan;
  scan.Setup(TileGrid::Over(extent.MapRect(), extent.Columns(), extent.Rows()), corners_);
  for (std::optional<CellRun> run = scan.First(); run; run = scan.Next()) {
    if (run->first_column <= run->last_column) visit(*run);
  }
}

}  // namespace tarnwick
