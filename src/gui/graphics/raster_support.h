// What the raster primitives share: the filling of a run of pixels, and exact division.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "gui/graphics/raster.h"

namespace tarnwick {

// Fills spans with one colour. Most spans of a map are a few pixels long, so a span is written as a
// few wide stores that may overlap, with no loop over its last pixels.
class SpanFiller {
 public:
  SpanFiller(CSurface& surface, Colour colour) : surface_(surface) { block_.fill(colour); }

  // Fills x0 .. x1 of row y, which must lie on the surface and not be empty.
  void operator()(int x0, int x1, int y) const {
    Colour* first = surface_.Row(y) + x0;
    const int count = x1 - x0 + 1;
    Colour* end = first + count;
    if (count >= BLOCK) {
      for (; end - first > BLOCK; first += BLOCK) Store<BLOCK>(first);
      Store<BLOCK>(end - BLOCK);
    } else if (count >= BLOCK / 2) {
      Store<BLOCK / 2>(first);
      Store<BLOCK / 2>(end - BLOCK / 2);
    } else {
      first[0] = first[count / 2] = end[-1] = block_[0];
    }
  }

  // The same for any span: only its part inside the clip rectangle is filled.
  void Clipped(int x0, int x1, int y) const {
    const Rect& clip = surface_.ClipRect();
    x0 = std::max(x0, clip.x0);
    x1 = std::min(x1, clip.x1);
    if (x0 <= x1 && y >= clip.y0 && y <= clip.y1) (*this)(x0, x1, y);
  }

 private:
  static constexpr int BLOCK = 8;

  template <int COUNT>
  void Store(Colour* at) const {
    std::memcpy(at, block_.data(), COUNT * sizeof(Colour));
  }

  CSurface& surface_;
  std::array<Colour, BLOCK> block_;
};

// Hands spans to a sink, left to right.
struct SpanTracer {
  void operator()(int x0, int x1, int y) const {
    for (int x = x0; x <= x1; ++x) sink.Plot(surface, x, y);
  }

  CSurface& surface;
  CPixelSink& sink;
};

// Holds the product of two differences of coordinates, which 64 bits do not.
using WideInt = __int128;

struct Division {
  int64_t quotient = 0;
  int64_t remainder = 0;
};

// Rounds towards minus infinity, so the remainder is never negative. The divisor is positive.
inline Division FloorDivide(WideInt dividend, int64_t divisor) {
  const auto divide = [](auto a, auto b) {
    return Division{static_cast<int64_t>(a / b), static_cast<int64_t>(a % b)};
  };
  // Shapes that fit a screen take the 32-bit division, which is several times faster.
  const auto narrow = static_cast<int32_t>(dividend);
  const Division truncated = narrow == dividend && divisor <= INT32_MAX
                                 ? divide(narrow, static_cast<int32_t>(divisor))
                                 : divide(dividend, divisor);
  if (truncated.remainder >= 0) return truncated;
  return {truncated.quotient - 1, truncated.remainder + divisor};
}

// The order in which lines and triangles are walked: downwards, and rightwards within a row.
constexpr bool IsBefore(Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

}  // namespace tarnwick
