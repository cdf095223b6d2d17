// Lines. A line is a Bresenham walk, and a wide one is the area that its pen sweeps along the walk.
// That area is one span on each row, so every pixel is written once however wide the pen is.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "foundation/core/fatal.h"
#include "gui/graphics/circle_step.h"
#include "gui/graphics/line_walker.h"
#include "gui/graphics/raster.h"
#include "gui/graphics/raster_support.h"

namespace tarnwick {
namespace {

// The shape of a round pen, row by row.
class Pen {
 public:
  // `radius` is at least `mode`.
  Pen(int mode, int radius) : reach_(radius - mode) {
    std::fill_n(half_widths_.begin(), reach_ + 1, 0);
    if (radius == 1) {
      half_widths_[0] = reach_;
      return;
    }
    for (CircleStep step = CircleStepBegin(radius); step.x - mode >= step.y; CircleStepNext(step)) {
      Widen(step.y, step.x - mode);
      Widen(step.x - mode, step.y);
    }
  }

  // How many rows it covers above and below its centre.
  int Reach() const { return reach_; }
  // How many pixels it covers left and right of its centre, `dy` rows above or below it.
  int HalfWidth(int dy) const { return half_widths_[dy]; }

 private:
  void Widen(int dy, int half_width) { half_widths_[dy] = std::max(half_widths_[dy], half_width); }

  int reach_;
  std::array<int, MAX_PEN_RADIUS + 1> half_widths_;
};

// Collects the points of a walk row by row and turns them into the spans that a pen sweeps. It
// works on x times the line's direction, which never falls from one point to the next.
template <typename Span>
class PenSweep {
 public:
  PenSweep(const Pen& pen, int direction, Span span)
      : pen_(pen), direction_(direction), span_(span) {}

  void Add(int x, int y) {
    if (rows_ == 0 || y != top_ + rows_ - 1) {
      if (rows_ == MAX_ROWS) Flush();
      if (rows_ == 0) top_ = y;
      entries_[rows_++] = x * direction_;
    }
    exits_[rows_ - 1] = x * direction_;
  }

  void Flush() {
    for (int row = -pen_.Reach(); row < rows_ + pen_.Reach(); ++row) SweepRow(row);
    rows_ = 0;
  }

 private:
  static constexpr int MAX_ROWS = 256;

  // Only the points at or above a row can mark its trailing edge, and those at or below its leading
  // edge: any other lies further in and touches the row with a narrower part of the pen.
  void SweepRow(int row) {
    const int nearest = std::clamp(row, 0, rows_ - 1);
    const int half_width = pen_.HalfWidth(std::abs(row - nearest));
    int trailing = entries_[nearest] - half_width;
    int leading = exits_[nearest] + half_width;
    for (int above = std::max(row - pen_.Reach(), 0); above < nearest; ++above) {
      trailing = std::min(trailing, entries_[above] - pen_.HalfWidth(row - above));
    }
    for (int below = std::min(row + pen_.Reach(), rows_ - 1); below > nearest; --below) {
      leading = std::max(leading, exits_[below] + pen_.HalfWidth(below - row));
    }
    if (direction_ > 0) {
      span_(trailing, leading, top_ + row);
    } else {
      span_(-leading, -trailing, top_ + row);
    }
  }

  const Pen& pen_;
  int direction_;
  Span span_;
  int top_ = 0;
  int rows_ = 0;
  // Where the walk enters and leaves each row.
  std::array<int, MAX_ROWS> entries_;
  std::array<int, MAX_ROWS> exits_;
};

// A one-pixel line goes to `pixel`, always inside the clip rectangle; a wider one to `span`, uncut.
template <typename Pixel, typename Span>
void RasteriseLine(const Rect& clip, Point a, Point b, int mode, int radius, Pixel pixel,
                   Span span) {
  if (mode != PEN_FULL && mode != PEN_INNER) return DebugTrap();
  if (radius < mode || clip.IsEmpty()) return;
  radius = std::min(radius, MAX_PEN_RADIUS);
  const bool thin = radius == mode;
  const LineWalker walk(a, b, clip.Grown(thin ? 0 : radius));
  if (walk.Remaining() == 0) return;
  if (thin) return walk.ForEachPoint(pixel);

  const Pen pen(mode, radius);
  PenSweep sweep(pen, walk.Direction(), span);
  walk.ForEachPoint([&](int x, int y) { sweep.Add(x, y); });
  sweep.Flush();
}

}  // namespace

void SurfaceDrawLine(CSurface& surface, int x0, int y0, int x1, int y1, int pen_mode,
                     int pen_radius, Colour colour) {
  const SpanFiller fill(surface, colour);
  RasteriseLine(
      surface.ClipRect(), {x0, y0}, {x1, y1}, pen_mode, pen_radius,
      [&surface, colour](int x, int y) { surface.Row(y)[x] = colour; },
      [&fill](int left, int right, int y) { fill.Clipped(left, right, y); });
}

void SurfaceTraceLine(CSurface& surface, int x0, int y0, int x1, int y1, int pen_mode,
                      int pen_radius, CPixelSink& sink) {
  RasteriseLine(
      surface.ClipRect(), {x0, y0}, {x1, y1}, pen_mode, pen_radius,
      [&](int x, int y) { sink.Plot(surface, x, y); }, SpanTracer{surface, sink});
}

}  // namespace tarnwick
