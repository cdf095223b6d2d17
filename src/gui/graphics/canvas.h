#pragma once

#include "foundation/core/geometry.h"
#include "foundation/core/object.h"
#include "gui/graphics/colour.h"
#include "gui/graphics/raster.h"
#include "gui/graphics/surface.h"

namespace tarnwick {

// What every painting routine draws on: a surface and an origin that is added to all coordinates.
// Colours are raw RGB565, rectangles include both corners, and every write but a copy is limited to
// the surface's clip rectangle. raster.h says which pixels the shapes cover.
class CCanvas : public CObject {
 public:
  // A canvas over a new black surface.
  CCanvas(int width, int height);
  // A second canvas over an existing surface, with an origin of its own.
  explicit CCanvas(ObjectRef<CSurface> surface);

  CSurface& Surface() const { return *surface_.Get(); }
  int Width() const { return surface_->Width(); }
  int Height() const { return surface_->Height(); }

  Point Origin() const { return origin_; }
  void SetOrigin(int x, int y) { origin_ = {x, y}; }

  // The clip rectangle is in surface coordinates.
  const Rect& ClipRect() const { return surface_->ClipRect(); }
  void SetClipRect(const Rect& rect) { surface_->SetClipRect(rect); }

  // 0 outside the surface.
  Colour GetPixel(int x, int y) const { return surface_->GetPixel(SurfaceX(x), SurfaceY(y)); }
  void SetPixel(int x, int y, Colour colour) {
    surface_->SetPixel(SurfaceX(x), SurfaceY(y), colour);
  }

  void FillRectLTRB(int left, int top, int right, int bottom, Colour colour);
  void FillRect(const Rect& rect, Colour colour);
  // Fills (0, 0, width - 1, height - 1) in canvas coordinates.
  void Clear(Colour colour);
  void ClearWhite() { Clear(RGB565_WHITE); }
  // The one-pixel outline.
  void DrawRect(const Rect& rect, Colour colour);

  // `pen_mode` is PEN_FULL or PEN_INNER.
  void DrawLine(int x0, int y0, int x1, int y1, int pen_mode, int pen_radius, Colour colour);
  // Hands the pixels of DrawLine to the sink, in surface coordinates.
  void TraceLine(int x0, int y0, int x1, int y1, int pen_mode, int pen_radius, CPixelSink& sink);

  // The one-pixel ring of a radius, and the rings one and two pixels further in.
  void DrawCircle(int cx, int cy, int radius, Colour colour);
  void DrawCircleInner1(int cx, int cy, int radius, Colour colour);
  void DrawCircleInner2(int cx, int cy, int radius, Colour colour);
  void FillCircle(int cx, int cy, int radius, Colour colour);

  void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Colour colour);
  // The pattern's origin is in surface coordinates.
  void FillTrianglePattern(int x0, int y0, int x1, int y1, int x2, int y2, const CCanvas& pattern,
                           int origin_x, int origin_y);

  // Copies ignore the clip rectangles and are safe within one surface.
  void CopyRect(int x, int y, int width, int height, CCanvas& destination, int destination_x,
                int destination_y) const;
  void CopyTo(CCanvas& destination) const;

 private:
  // Wraps instead of overflowing: such a coordinate is off the surface either way.
  static int Shift(int value, int offset) {
    return static_cast<int>(static_cast<unsigned>(value) + static_cast<unsigned>(offset));
  }
  int SurfaceX(int x) const { return Shift(x, origin_.x); }
  int SurfaceY(int y) const { return Shift(y, origin_.y); }

  ObjectRef<CSurface> surface_;
  Point origin_{0, 0};
};

}  // namespace tarnwick
