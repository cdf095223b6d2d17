#pragma once

#include <cstdint>

#include "foundation/containers/array.h"

namespace tarnwick {

// One bit for each pixel of a view: whether a label or a highlight already lies there. Coordinates
// are pixels. What falls outside the raster is never marked and always free.
class COccupancyRaster : public CObject {
 public:
  // Covers this rectangle, all free.
  void Resize(const Rect& bounds);
  void Clear();

  void MarkPixel(Point pixel) { MarkRect({pixel.x, pixel.y, pixel.x, pixel.y}); }
  void MarkRect(const Rect& rect);
  void MarkDisc(Point centre, int radius);
  // The one-pixel ring of a radius, and the ring one pixel further in.
  void MarkCircle(Point centre, int radius) { MarkRing(centre, radius, 0); }
  void MarkInnerCircle(Point centre, int radius);
  // The stroke of a round pen.
  void MarkSegment(Point from, Point to, int radius);

  bool IsFree(Point pixel) const {
    if (!PointInRect(pixel, bounds_)) return true;
    const auto column = static_cast<unsigned>(pixel.x - bounds_.x0);
    return (Row(pixel.y)[column / WORD_BITS] & (LEFTMOST_BIT >> column % WORD_BITS)) == 0;
  }
  bool IsRectFree(const Rect& rect) const;

 private:
  static constexpr int WORD_BITS = 32;
  static constexpr uint32_t LEFTMOST_BIT = 0x80000000;

  int RowStart(int y) const { return (y - bounds_.y0) * words_per_row_; }
  const uint32_t* Row(int y) const { return words_.Data() + RowStart(y); }
  // Calls visit(index, mask) for the words under the rectangle until it returns false.
  template <typename Visit>
  bool ForEachWord(const Rect& rect, Visit visit) const;
  void MarkRing(Point centre, int radius, int inset);

  Rect bounds_ = {0, 0, -1, -1};
  int words_per_row_ = 0;
  CVector<uint32_t> words_;
};

}  // namespace tarnwick
