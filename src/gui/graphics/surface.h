#pragma once

#include <cstddef>

#include "foundation/core/geometry.h"
#include "foundation/core/object.h"
#include "gui/graphics/colour.h"
#include "gui/graphics/pixel_buffer.h"

namespace tarnwick {

// A rectangle of RGB565 pixels with a clip rectangle that limits every write. Painting code reaches
// it through a CCanvas; the primitives in surface coordinates are in raster.h.
class CSurface : public CObject {
 public:
  // A black surface, clipped to its own bounds. A negative size counts as 0.
  CSurface(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The distance between two rows, in pixels.
  int Stride() const { return stride_; }
  Rect Bounds() const { return {0, 0, width_ - 1, height_ - 1}; }

  // The leftmost pixel of a row; y is not checked.
  Colour* Row(int y) { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
  const Colour* Row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }

  // Both corners inclusive; inverted when nothing may be written.
  const Rect& ClipRect() const { return clip_; }
  // Takes the part of `rect` that lies on the surface.
  void SetClipRect(const Rect& rect);

  // 0 outside the surface; the clip rectangle plays no part.
  Colour GetPixel(int x, int y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_ ? Row(y)[x] : RGB565_BLACK;
  }

  void SetPixel(int x, int y, Colour colour) {
    if (x >= clip_.x0 && x <= clip_.x1 && y >= clip_.y0 && y <= clip_.y1) Row(y)[x] = colour;
  }

 private:
  int width_;
  int height_;
  CPixelBuffer buffer_;
  Colour* pixels_;
  int stride_;
  Rect clip_;
};

}  // namespace tarnwick
