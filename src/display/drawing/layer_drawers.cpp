/*
 * Draws one layer of each kind onto a canvas. A drawer looks up the style for the zoom, gives up
 * if nothing is drawn, and lets a DrawTransform made from the clip rectangle choose what to read.
 * Areas and lines go tile by tile through a visitor that draws single records, rasters go by runs
 * of cells. Except for record layers, the clip rectangle is first grown by the pen radius, so that
 * a shape lying just outside still shows the part that reaches in.
 */
#include "display/drawing/layer_drawers.h"

#include "display/drawing/draw_transform.h"

namespace tarnwick {
namespace {

// The pass that fills the casing of a line, with a pen one pixel smaller.
constexpr int INNER_PASS = 1;

// Fills shapes, given in pixels, with the colour or the pattern of an area.
class AreaBrush {
 public:
  // The anchor is the pixel of map point 0, 0. All shapes drawn with one viewport share it, so a
  // pattern does not start afresh in each triangle.
  AreaBrush(CCanvas& canvas, const Viewport& view, Colour colour, const CCanvas* pattern)
      : canvas_(canvas), colour_(colour), pattern_(pattern), anchor_(view.ToPixel({0, 0})) {}

  void FillTriangle(Point a, Point b, Point c) const {
    if (pattern_) {
      canvas_.FillTrianglePattern(a.x, a.y, b.x, b.y, c.x, c.y, *pattern_, anchor_.x, anchor_.y);
    } else {
      canvas_.FillTriangle(a.x, a.y, b.x, b.y, c.x, c.y, colour_);
    }
  }

  // A pattern is laid row by row as flat triangles: y0 = 3 and y1 = 5 take three of them. Clipping
  // first keeps the loop from running over rows that cannot show.
  void FillRect(const Rect& rect) const {
    if (!pattern_) return canvas_.FillRect(rect, colour_);
    const Rect shown = RectIntersection(rect, canvas_.ClipRect());
    if (shown.IsEmpty()) return;
    for (int y = shown.y0; y <= shown.y1; ++y) {
      FillTriangle({shown.x0, y}, {shown.x1, y}, {shown.x0, y});
    }
  }

 private:
  CCanvas& canvas_;
  Colour colour_;
  const CCanvas* pattern_;
  Point anchor_;
};

struct LinePen {
  LinePen(const LayerStyleEntry& entry, int pass)
      : mode(pass == INNER_PASS ? PEN_INNER : PEN_FULL),
        radius(entry.PenRadius(pass)),
        colour(entry.colours[pass].ToScreen()) {}

  int mode;
  int radius;
  Colour colour;
};

// The table is held by reference because it is reopened for each tile, and a record number counts
// within the tile that is open at the time. The brush is a copy, since DrawLayer passes a
// temporary.
class CTriangleDrawer : public CGridVisitor {
 public:
  CTriangleDrawer(const CAreaTable& table, const Viewport& view, const AreaBrush& brush)
      : table_(table), view_(view), brush_(brush) {}

 private:
  void Visit(int record) override {
    const auto [a, b, c] = table_.ReadTriangle(record);
    brush_.FillTriangle(view_.ToPixel(a), view_.ToPixel(b), view_.ToPixel(c));
  }

  const CAreaTable& table_;
  const Viewport& view_;
  AreaBrush brush_;
};

// Works on single segments instead of whole lines, so a long road costs only those segments that
// VisitRecords hands over.
class CSegmentDrawer : public CGridVisitor {
 public:
  CSegmentDrawer(const CPolylineTable& table, const Viewport& view, CCanvas& canvas, LinePen pen)
      : table_(table), view_(view), canvas_(canvas), pen_(pen) {}

 private:
  void Visit(int record) override {
    const SegmentEnds ends = table_.ReadSegment(record);
    const Point from = view_.ToPixel(ends.from);
    const Point to = view_.ToPixel(ends.to);
    canvas_.DrawLine(from.x, from.y, to.x, to.y, pen_.mode, pen_.radius, pen_.colour);
  }

  const CPolylineTable& table_;
  const Viewport& view_;
  CCanvas& canvas_;
  LinePen pen_;
};

// A turned rectangle is no longer upright in pixels, so it is split along its diagonal. From 0, 0
// to 10, 20 the triangles have their third corners at 10, 0 and 0, 20. Unturned, one upright fill
// is enough.
void FillMapRect(const AreaBrush& brush, const Viewport& view, const Rect& rect) {
  const Point first = view.ToPixel(rect.TopLeft());
  const Point opposite = view.ToPixel(rect.BottomRight());
  if (!view.IsRotated()) return brush.FillRect(RectAround(first, opposite));
  brush.FillTriangle(first, view.ToPixel({rect.x1, rect.y0}), opposite);
  brush.FillTriangle(first, view.ToPixel({rect.x0, rect.y1}), opposite);
}

// Neighbouring cells are at most a pixel apart, so rings are enough to sweep a solid line.
void DrawCellSymbol(CCanvas& canvas, Point at, const LinePen& pen) {
  const bool inner = pen.mode == PEN_INNER;
  // Such a small pen needs no rings; a line of no length draws the dot.
  if (pen.radius <= 1) {
    canvas.DrawLine(at.x, at.y, at.x, at.y, pen.mode, pen.radius, pen.colour);
    return;
  }
  canvas.DrawCircleInner1(at.x, at.y, pen.radius, pen.colour);
  if (inner) {
    canvas.DrawCircleInner2(at.x, at.y, pen.radius, pen.colour);
  } else {
    canvas.DrawCircle(at.x, at.y, pen.radius, pen.colour);
  }
}

}  // namespace

// Without a style sheet every layer gets a plain entry whose only pen set here is that of pass 0.
// It is static because a reference to it is returned.
const LayerStyleEntry& CLayerDrawer::EntryOf(int style_index, int zoom) const {
  static constexpr LayerStyleEntry PLAIN = [] {
    LayerStyleEntry entry;
    entry.pens[0] = 1;
    return entry;
  }();
  return styles_ ? styles_->EntryOf(style_index, zoom) : PLAIN;
}

// Null means no pattern, and AreaBrush then fills with the plain colour.
const CCanvas* CLayerDrawer::PatternOf(const LayerStyleEntry& entry) const {
  return styles_ ? styles_->PatternOf(entry) : nullptr;
}

void CAreaDrawer::DrawLayer(CCanvas& canvas, const CAreaLayer& layer, const Viewport& view,
                            int style_index) const {
  const LayerStyleEntry& entry = EntryOf(style_index, view.zoom);
  if (!entry.IsDrawn()) return;
  const DrawTransform transform(view, canvas.ClipRect().Grown(entry.PenRadius()));
  CAreaTable table;
  CTriangleDrawer drawer(table, view,
                         {canvas, view, entry.colours[0].ToScreen(), PatternOf(entry)});
  transform.ForEachTile(layer, table, [&] { transform.VisitRecords(table, drawer); });
}

void CEdgeDrawer::DrawLayer(CCanvas& canvas, const CPolylineLayer& layer, const Viewport& view,
                            int pass, int style_index) const {
  const LayerStyleEntry& entry = EntryOf(style_index, view.zoom);
  if (!entry.IsDrawn(pass)) return;
  const DrawTransform transform(view, canvas.ClipRect().Grown(entry.PenRadius(pass)));
  CPolylineTable table;
  CSegmentDrawer drawer(table, view, canvas, {entry, pass});
  transform.ForEachTile(layer, table, [&] { transform.VisitRecords(table, drawer); });
}

void CRunLayerDrawer::DrawLayer(CCanvas& canvas, const CRecordLayer& layer, const Viewport& view,
                                int style_index) const {
  const LayerStyleEntry& entry = EntryOf(style_index, view.zoom);
  if (!entry.IsDrawn()) return;
  const AreaBrush brush(canvas, view, entry.colours[0].ToScreen(), PatternOf(entry));
  const RasterExtent& extent = layer.Extent();
  // Each run of cells becomes one rectangle rather than one per cell, and the columns are already
  // limited to those that can show.
  DrawTransform(view, canvas.ClipRect()).ForEachCellRun(extent, [&](const CellRun& cells) {
    layer.ForEachRun(cells.row, cells.first_column, cells.last_column, [&](int first, int last) {
      FillMapRect(brush, view, extent.RunRect(cells.row, first, last));
    });
  });
}

void CBitMatrixDrawer::DrawLayer(CCanvas& canvas, const CBitMatrixLayer& layer,
                                 const Viewport& view, int pass, int style_index) const {
  const LayerStyleEntry& entry = EntryOf(style_index, view.zoom);
  const RasterExtent& extent = layer.Extent();
  // Upholds what DrawCellSymbol relies on, cells at most a pixel apart. Each zoom step less
  // doubles their distance in pixels, and rings would then leave gaps.
  if (!entry.IsDrawn(pass) || view.zoom < extent.shift) return;
  const LinePen pen(entry, pass);
  const DrawTransform transform(view, canvas.ClipRect().Grown(pen.radius));
  transform.ForEachCellRun(extent, [&](const CellRun& cells) {
    layer.ForEachSetCell(cells.row, cells.first_column, cells.last_column, [&](int column) {
      // Passing the same column twice gives the rectangle of a single cell, and the symbol is
      // centred on its top-left corner.
      DrawCellSymbol(canvas, view.ToPixel(extent.RunRect(cells.row, column, column).TopLeft()),
                     pen);
    });
  });
}

}  // namespace tarnwick
