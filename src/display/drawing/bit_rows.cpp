/*
 * Plots a small bit picture, mirroring it by the choice of source row and column, so the target
 * box stays the same.
 */
#include "display/drawing/bit_rows.h"

namespace tarnwick {

void DrawBitRows(CCanvas& canvas, std::span<const uint16_t> rows, Point at, int width, int flags,
                 Colour colour) {
  constexpr unsigned LEFTMOST_BIT = 0x8000;
  const auto height = static_cast<int>(rows.size());
  for (int y = 0; y < height; ++y) {
    const uint16_t row = rows[(flags & MIRROR_VERTICALLY) != 0 ? height - 1 - y : y];
    for (int x = 0; x < width; ++x) {
      const int column = (flags & MIRROR_HORIZONTALLY) != 0 ? width - 1 - x : x;
      // The shift binds tighter than the mask: column 2 tests 0x2000.
      if ((row & LEFTMOST_BIT >> column) != 0) canvas.SetPixel(at.x + x, at.y + y, colour);
    }
  }
}

}  // namespace tarnwick
