// Triangles. Each row is filled from the leftmost pixel of the left edges to the rightmost pixel of
// the right edges, an edge having the pixels of the one-pixel line between its ends.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gui/graphics/raster.h"
#include "gui/graphics/raster_support.h"

namespace tarnwick {
namespace {

enum class Side { LEFT, RIGHT };

// Steps down an edge, giving its outermost pixel on one side in each row.
class EdgeWalk {
 public:
  // `from` comes before `to`; the walk starts in row y, which lies between them.
  EdgeWalk(Point from, Point to, Side side, int y)
      : start_x_(from.x),
        direction_(to.x >= from.x ? 1 : -1),
        dx_(std::abs(int64_t{to.x} - from.x)) {
    const int64_t dy = int64_t{to.y} - from.y;
    const bool leading = (side == Side::RIGHT) == (direction_ > 0);
    if (dy == 0) {
      offset_.quotient = leading ? dx_ : 0;
      return;
    }
    // A steep edge has one pixel in a row, a shallow one a run, of which we want the first or last.
    const int64_t bias = dx_ < dy ? dy : leading ? dx_ - 1 : 2 * dy - 1 - dx_;
    divisor_ = 2 * dy;
    offset_ = FloorDivide(WideInt{2 * dx_} * (int64_t{y} - from.y) + bias, divisor_);
    step_ = FloorDivide(2 * dx_, divisor_);
  }

  int X() const {
    return static_cast<int>(start_x_ + direction_ * std::clamp<int64_t>(offset_.quotient, 0, dx_));
  }

  void NextRow() {
    offset_.remainder += step_.remainder;
    const bool carry = offset_.remainder >= divisor_;
    offset_.remainder -= carry ? divisor_ : 0;
    offset_.quotient += step_.quotient + carry;
  }

 private:
  int64_t start_x_;
  int64_t direction_;
  int64_t dx_;
  int64_t divisor_ = 1;
  Division offset_;
  Division step_;
};

// Hands `span` the rows of the triangle from the top, cut to the clip rectangle and never empty.
template <typename Span>
void RasteriseTriangle(const Rect clip, Point top, Point middle, Point bottom, Span span) {
  if (IsBefore(middle, top)) std::swap(top, middle);
  if (IsBefore(bottom, middle)) std::swap(middle, bottom);
  if (IsBefore(middle, top)) std::swap(top, middle);
  const Rect box = RectIntersection(RectUnion(RectAround(top, bottom), middle), clip);
  if (box.IsEmpty()) return;

  const bool long_is_left = WideInt{int64_t{middle.x} - top.x} * (int64_t{bottom.y} - top.y) >
                            WideInt{int64_t{bottom.x} - top.x} * (int64_t{middle.y} - top.y);
  const Side short_side = long_is_left ? Side::RIGHT : Side::LEFT;
  int y = box.y0;
  EdgeWalk long_edge(top, bottom, long_is_left ? Side::LEFT : Side::RIGHT, y);
  const auto finish_row = [&](int short_x) {
    const int left = std::max(long_is_left ? long_edge.X() : short_x, clip.x0);
    const int right = std::min(long_is_left ? short_x : long_edge.X(), clip.x1);
    if (left <= right) span(left, right, y);
    long_edge.NextRow();
    ++y;
  };

  // The row of the middle vertex belongs to both short edges.
  int upper_x = 0;
  if (y <= middle.y) {
    EdgeWalk upper(top, middle, short_side, y);
    for (int rows = std::min(middle.y, box.y1 + 1) - y; rows > 0; --rows) {
      finish_row(upper.X());
      upper.NextRow();
    }
    upper_x = upper.X();
  }
  if (y > box.y1) return;
  EdgeWalk lower(middle, bottom, short_side, y);
  if (y == middle.y) {
    finish_row(long_is_left ? std::max(upper_x, lower.X()) : std::min(upper_x, lower.X()));
    lower.NextRow();
  }
  for (; y <= box.y1; lower.NextRow()) finish_row(lower.X());
}

int PlaceInTile(int coordinate, int origin, int tile_size) {
  return static_cast<int>(FloorDivide(int64_t{coordinate} - origin, tile_size).remainder);
}

}  // namespace

void SurfaceFillTriangle(CSurface& surface, int x0, int y0, int x1, int y1, int x2, int y2,
                         Colour colour) {
  RasteriseTriangle(surface.ClipRect(), {x0, y0}, {x1, y1}, {x2, y2}, SpanFiller(surface, colour));
}

void SurfaceFillTrianglePattern(CSurface& surface, int x0, int y0, int x1, int y1, int x2, int y2,
                                const CSurface& pattern, int origin_x, int origin_y) {
  const Rect tile = pattern.ClipRect();
  if (tile.IsEmpty()) return;
  const auto fill = [&](int left, int right, int y) {
    const Colour* source = pattern.Row(tile.y0 + PlaceInTile(y, origin_y, tile.Height())) + tile.x0;
    Colour* row = surface.Row(y) + left;
    const int count = right - left + 1;
    int done = 0;
    for (int column = PlaceInTile(left, origin_x, tile.Width());
         done < std::min(count, tile.Width());
         column = column + 1 < tile.Width() ? column + 1 : 0) {
      row[done++] = source[column];
    }
    // The rest repeats what is there, in copies that double in length.
    for (; done < count; done *= 2) {
      std::memcpy(row + done, row, std::min(done, count - done) * sizeof(Colour));
    }
  };
  RasteriseTriangle(surface.ClipRect(), {x0, y0}, {x1, y1}, {x2, y2}, fill);
}

void SurfaceTraceTriangle(CSurface& surface, int x0, int y0, int x1, int y1, int x2, int y2,
                          CPixelSink& sink) {
  RasteriseTriangle(surface.ClipRect(), {x0, y0}, {x1, y1}, {x2, y2}, SpanTracer{surface, sink});
}

}  // namespace tarnwick
