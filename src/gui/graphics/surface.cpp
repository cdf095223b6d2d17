/*
 * Sets up a surface over its pixel buffer, each member built from earlier ones, and keeps the clip
 * rectangle within the bounds.
 */
#include "gui/graphics/surface.h"

#include <algorithm>

namespace tarnwick {

CSurface::CSurface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      buffer_(width_, height_),
      pixels_(buffer_.Pixels()),
      stride_(buffer_.StrideBytes() / static_cast<int>(sizeof(Colour))),
      clip_(Bounds()) {}

void CSurface::SetClipRect(const Rect& rect) { clip_ = RectIntersection(rect, Bounds()); }

}  // namespace tarnwick
