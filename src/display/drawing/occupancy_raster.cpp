/*
 * Keeps the occupied pixels of a view as rows of 32-bit words, with the leftmost pixel in the
 * highest bit. Marking and testing go through one word walk, which cuts the rectangle to the
 * bounds, so callers may pass shapes that lie partly or wholly outside. Discs are marked as rows,
 * rings as single pixels and strokes as a disc followed by rings. Resize sets the area and has to
 * come before any mark that should count.
 */
#include "display/drawing/occupancy_raster.h"

#include "gui/graphics/circle_step.h"
#include "gui/graphics/line_walker.h"

namespace tarnwick {

void COccupancyRaster::Resize(const Rect& bounds) {
  bounds_ = bounds.IsEmpty() ? Rect{0, 0, -1, -1} : bounds;
  words_per_row_ = (bounds_.Width() + WORD_BITS - 1) / WORD_BITS;
  // Emptied first, so that no mark survives in a row layout it was not made for.
  words_.Clear();
  words_.Resize(words_per_row_ * bounds_.Height());
}

void COccupancyRaster::Clear() { std::fill(words_.begin(), words_.end(), 0); }

template <typename Visit>
bool COccupancyRaster::ForEachWord(const Rect& rect, Visit visit) const {
  const Rect inside = RectIntersection(rect, bounds_);
  if (inside.IsEmpty()) return true;
  const int first = inside.x0 - bounds_.x0;
  const int last = inside.x1 - bounds_.x0;
  for (int word = first / WORD_BITS; word <= last / WORD_BITS; ++word) {
    // The mask keeps only the columns of the rectangle. With bounds from x = 0 and a rectangle
    // over x = 5 to 40, word 0 gets 0x07FFFFFF and word 1 gets 0xFF800000, its nine leftmost
    // pixels.
    uint32_t mask = UINT32_MAX;
    if (word == first / WORD_BITS) mask >>= first % WORD_BITS;
    if (word == last / WORD_BITS) mask &= UINT32_MAX << (WORD_BITS - 1 - last % WORD_BITS);
    for (int y = inside.y0; y <= inside.y1; ++y) {
      if (!visit(RowStart(y) + word, mask)) return false;
    }
  }
  return true;
}

void COccupancyRaster::MarkRect(const Rect& rect) {
  ForEachWord(rect, [this](int index, uint32_t mask) {
    words_[index] |= mask;
    return true;
  });
}

bool COccupancyRaster::IsRectFree(const Rect& rect) const {
  return ForEachWord(rect,
                     [this](int index, uint32_t mask) { return (words_[index] & mask) == 0; });
}

void COccupancyRaster::MarkDisc(Point centre, int radius) {
  const auto mark_rows = [&](int dx, int dy) {
    for (const int y : {centre.y - dy, centre.y + dy})
      MarkRect({centre.x - dx, y, centre.x + dx, y});
  };
  for (CircleStep step = CircleStepBegin(radius); step.x >= step.y; CircleStepNext(step)) {
    mark_rows(step.x, step.y);
    mark_rows(step.y, step.x);
  }
}

void COccupancyRaster::MarkInnerCircle(Point centre, int radius) {
  // At radius 0 the inset would turn the centre into its four neighbours.
  if (radius > 0) MarkRing(centre, radius, 1);
}

void COccupancyRaster::MarkRing(Point centre, int radius, int inset) {
  const auto mark_mirrored = [&](int dx, int dy) {
    for (const Point offset : {Point{dx, dy}, {dx, -dy}, {-dx, dy}, {-dx, -dy}}) {
      MarkPixel(centre + offset);
    }
  };
  for (CircleStep step = CircleStepBegin(radius); step.x >= step.y; CircleStepNext(step)) {
    mark_mirrored(step.x - inset, step.y);
    mark_mirrored(step.y, step.x - inset);
  }
}

void COccupancyRaster::MarkSegment(Point from, Point to, int radius) {
  // A disc centred up to a radius outside the bounds still reaches into them.
  LineWalker walker(from, to, bounds_.Grown(radius));
  if (walker.Remaining() == 0) return;
  // The pen moves a pixel at a time, so after the first disc only its rim reaches new ground.
  MarkDisc(walker.Current(), radius);
  for (walker.Step(); walker.Remaining() > 0; walker.Step()) {
    MarkCircle(walker.Current(), radius);
    MarkInnerCircle(walker.Current(), radius);
  }
}

}  // namespace tarnwick
