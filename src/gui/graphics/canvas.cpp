/*
 * Translates canvas coordinates to surface coordinates and hands the work to the Surface functions
 * of the raster code. Positions get the origin added exactly once, while lengths such as radii,
 * widths and heights pass through unchanged. The methods that build on other methods pass canvas
 * coordinates on, so that the shift is left to the last call.
 */
#include "gui/graphics/canvas.h"

#include <utility>

namespace tarnwick {

CCanvas::CCanvas(int width, int height) : surface_(MakeRef<CSurface>(width, height)) {}

// Canvases made this way share pixels and clip rectangle, since both live in the surface; a clip
// set through one limits the others too.
CCanvas::CCanvas(ObjectRef<CSurface> surface) : surface_(std::move(surface)) {}

void CCanvas::FillRectLTRB(int left, int top, int right, int bottom, Colour colour) {
  SurfaceFillRect(*surface_, SurfaceX(left), SurfaceY(top), SurfaceX(right), SurfaceY(bottom),
                  colour);
}

void CCanvas::FillRect(const Rect& rect, Colour colour) {
  FillRectLTRB(rect.x0, rect.y0, rect.x1, rect.y1, colour);
}

// The bounds are shifted like any other rectangle: with an origin of (10, 0), columns 0 to 9 keep
// their pixels.
void CCanvas::Clear(Colour colour) { FillRect(surface_->Bounds(), colour); }

// Each edge is a fill one pixel thick. The corners are painted twice, which does no harm because a
// fill replaces the pixel.
void CCanvas::DrawRect(const Rect& rect, Colour colour) {
  FillRectLTRB(rect.x0, rect.y0, rect.x1, rect.y0, colour);
  FillRectLTRB(rect.x0, rect.y0, rect.x0, rect.y1, colour);
  FillRectLTRB(rect.x1, rect.y0, rect.x1, rect.y1, colour);
  FillRectLTRB(rect.x0, rect.y1, rect.x1, rect.y1, colour);
}

void CCanvas::DrawLine(int x0, int y0, int x1, int y1, int pen_mode, int pen_radius,
                       Colour colour) {
  SurfaceDrawLine(*surface_, SurfaceX(x0), SurfaceY(y0), SurfaceX(x1), SurfaceY(y1), pen_mode,
                  pen_radius, colour);
}

void CCanvas::TraceLine(int x0, int y0, int x1, int y1, int pen_mode, int pen_radius,
                        CPixelSink& sink) {
  SurfaceTraceLine(*surface_, SurfaceX(x0), SurfaceY(y0), SurfaceX(x1), SurfaceY(y1), pen_mode,
                   pen_radius, sink);
}

void CCanvas::DrawCircle(int cx, int cy, int radius, Colour colour) {
  SurfaceDrawCircle(*surface_, SurfaceX(cx), SurfaceY(cy), radius, 0, colour);
}

// Follows the steps of the full radius and pulls each point in by the inset, here 1.
void CCanvas::DrawCircleInner1(int cx, int cy, int radius, Colour colour) {
  SurfaceDrawCircle(*surface_, SurfaceX(cx), SurfaceY(cy), radius, 1, colour);
}

void CCanvas::DrawCircleInner2(int cx, int cy, int radius, Colour colour) {
  SurfaceDrawCircle(*surface_, SurfaceX(cx), SurfaceY(cy), radius, 2, colour);
}

void CCanvas::FillCircle(int cx, int cy, int radius, Colour colour) {
  SurfaceFillCircle(*surface_, SurfaceX(cx), SurfaceY(cy), radius, colour);
}

void CCanvas::FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Colour colour) {
  SurfaceFillTriangle(*surface_, SurfaceX(x0), SurfaceY(y0), SurfaceX(x1), SurfaceY(y1),
                      SurfaceX(x2), SurfaceY(y2), colour);
}

void CCanvas::FillTrianglePattern(int x0, int y0, int x1, int y1, int x2, int y2,
                                  const CCanvas& pattern, int origin_x, int origin_y) {
  // The pattern's origin is not shifted, and the pattern canvas's own origin plays no part.
  SurfaceFillTrianglePattern(*surface_, SurfaceX(x0), SurfaceY(y0), SurfaceX(x1), SurfaceY(y1),
                             SurfaceX(x2), SurfaceY(y2), pattern.Surface(), origin_x, origin_y);
}

void CCanvas::CopyRect(int x, int y, int width, int height, CCanvas& destination, int destination_x,
                       int destination_y) const {
  // Each corner is shifted by the origin of its own canvas, so the two canvases may have different
  // origins.
  SurfaceCopyRect(*surface_, SurfaceX(x), SurfaceY(y), width, height, destination.Surface(),
                  destination.SurfaceX(destination_x), destination.SurfaceY(destination_y));
}

// A smaller destination receives just the part that fits, as the copy is cut to both surfaces.
void CCanvas::CopyTo(CCanvas& destination) const {
  CopyRect(0, 0, Width(), Height(), destination, 0, 0);
}

}  // namespace tarnwick
