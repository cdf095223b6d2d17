/*
 * Paints spans, rectangles and circles within a surface's clip rectangle, and copies blocks
 * between surfaces. Shapes are reduced to horizontal spans or single pixels, with circles mirrored
 * from one walked eighth. Copies look only at the surface sizes, not at the clip.
 */
#include "gui/graphics/raster.h"

#include <algorithm>
#include <cstring>

#include "gui/graphics/circle_step.h"
#include "gui/graphics/raster_support.h"

namespace tarnwick {
namespace {

// A circle is stepped whole, so its time and its arithmetic need a bound.
constexpr int MAX_CIRCLE_RADIUS = 1 << 24;

bool CircleMeetsClip(const CSurface& surface, int cx, int cy, int radius) {
  const Rect& clip = surface.ClipRect();
  // The radius is checked before the clip is grown by it. With a clip of 0 to 99 and radius 10, a
  // centre from -10 to 109 passes, which is a test of the bounding square and not of the circle
  // itself.
  return radius >= 0 && radius <= MAX_CIRCLE_RADIUS && !clip.IsEmpty() &&
         PointInRect({cx, cy}, clip.Grown(radius));
}

// One axis of a copy.
struct CopyRange {
  int64_t from;
  int64_t to;
  int64_t count;
};

CopyRange LimitCopy(CopyRange range, int source_size, int destination_size) {
  // What is cut from the front is cut on both sides, so pixels stay paired: from -3, to 5, count
  // 10 becomes 0, 8 and 7. The count may end at zero or below, which the caller must test.
  const int64_t cut = std::max({int64_t{0}, -range.from, -range.to});
  range = {range.from + cut, range.to + cut, range.count - cut};
  range.count = std::min({range.count, source_size - range.from, destination_size - range.to});
  return range;
}

}  // namespace

void SurfaceHSpan(CSurface& surface, int x0, int x1, int y, Colour colour) {
  SpanFiller(surface, colour).Clipped(x0, x1, y);
}

void SurfaceFillRect(CSurface& surface, int x0, int y0, int x1, int y1, Colour colour) {
  const Rect area = RectIntersection(RectAround({x0, y0}, {x1, y1}), surface.ClipRect());
  if (area.IsEmpty()) return;
  const SpanFiller fill(surface, colour);
  // The area is already clipped, so the spans can skip the clipping that Clipped does.
  for (int y = area.y0; y <= area.y1; ++y) fill(area.x0, area.x1, y);
}

void SurfaceDrawCircle(CSurface& surface, int cx, int cy, int radius, int inset, Colour colour) {
  if (!CircleMeetsClip(surface, cx, cy, radius)) return;
  const auto plot_mirrored = [&](int dx, int dy) {
    surface.SetPixel(cx + dx, cy + dy, colour);
    surface.SetPixel(cx + dx, cy - dy, colour);
    surface.SetPixel(cx - dx, cy + dy, colour);
    surface.SetPixel(cx - dx, cy - dy, colour);
  };
  // The inset is part of the condition, so an inner ring stops at its own diagonal, and a radius
  // smaller than the inset draws nothing.
  for (CircleStep step = CircleStepBegin(radius); step.x - inset >= step.y; CircleStepNext(step)) {
    plot_mirrored(step.x - inset, step.y);
    plot_mirrored(step.y, step.x - inset);
  }
}

void SurfaceFillCircle(CSurface& surface, int cx, int cy, int radius, Colour colour) {
  if (!CircleMeetsClip(surface, cx, cy, radius)) return;
  const SpanFiller fill(surface, colour);
  const auto fill_mirrored = [&](int dx, int dy) {
    fill.Clipped(cx - dx, cx + dx, cy + dy);
    fill.Clipped(cx - dx, cx + dx, cy - dy);
  };
  for (CircleStep step = CircleStepBegin(radius); step.x >= step.y; CircleStepNext(step)) {
    fill_mirrored(step.x, step.y);
    // Rows near the top and bottom are filled repeatedly as the span widens: at radius 3, row 3 is
    // first one pixel wide, then three.
    fill_mirrored(step.y, step.x);
  }
}

void SurfaceCopyRect(const CSurface& source, int x, int y, int width, int height,
                     CSurface& destination, int destination_x, int destination_y) {
  const CopyRange columns =
      LimitCopy({x, destination_x, width}, source.Width(), destination.Width());
  const CopyRange rows =
      LimitCopy({y, destination_y, height}, source.Height(), destination.Height());
  if (columns.count <= 0 || rows.count <= 0) return;

  // Within one surface, a row must be read before it is overwritten.
  const bool from_bottom = &source == &destination && rows.to > rows.from;
  for (int64_t i = 0; i < rows.count; ++i) {
    const int64_t row = from_bottom ? rows.count - 1 - i : i;
    // Source and destination can overlap within a row when a block moves sideways, which memmove
    // permits and memcpy does not.
    std::memmove(destination.Row(static_cast<int>(rows.to + row)) + columns.to,
                 source.Row(static_cast<int>(rows.from + row)) + columns.from,
                 columns.count * sizeof(Colour));
  }
}

}  // namespace tarnwick
