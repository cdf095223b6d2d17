// The raster primitives in surface coordinates. None of them fails on coordinates: what lies
// outside the clip rectangle is dropped, and costs next to nothing however far it reaches.
#pragma once

#include "foundation/core/geometry.h"
#include "gui/graphics/surface.h"

namespace tarnwick {

// Pen modes of a line. With PEN_FULL, radius 0 is one pixel, radius 1 a plus of five pixels and a
// larger radius a disc. PEN_INNER is one pixel smaller all round: radius 0 draws nothing and radius
// 1 one pixel. Any other mode traps and draws nothing.
inline constexpr int PEN_FULL = 0;
inline constexpr int PEN_INNER = 1;

// A wider pen is drawn with this radius.
inline constexpr int MAX_PEN_RADIUS = 1023;

// Takes the pixels of a traced line or triangle in place of the surface.
class CPixelSink {
 public:
  // x and y are surface coordinates. The pixels of a line may lie outside the clip rectangle and
  // the surface by up to twice the pen radius, and a pixel may come more than once.
  virtual void Plot(CSurface& surface, int x, int y) = 0;

 protected:
  ~CPixelSink() = default;
};

// Fills x0 .. x1 of row y; nothing when x1 < x0.
void SurfaceHSpan(CSurface& surface, int x0, int x1, int y, Colour colour);
// The corners are inclusive and may come in any order.
void SurfaceFillRect(CSurface& surface, int x0, int y0, int x1, int y1, Colour colour);

// Rings and discs, `inset` pixels further in than the circle of that radius.
void SurfaceDrawCircle(CSurface& surface, int cx, int cy, int radius, int inset, Colour colour);
void SurfaceFillCircle(CSurface& surface, int cx, int cy, int radius, Colour colour);

// The pixels do not depend on which end comes first, nor on the clip rectangle.
void SurfaceDrawLine(CSurface& surface, int x0, int y0, int x1, int y1, int pen_mode,
                     int pen_radius, Colour colour);
void SurfaceTraceLine(CSurface& surface, int x0, int y0, int x1, int y1, int pen_mode,
                      int pen_radius, CPixelSink& sink);

// A triangle includes the pixels of its edges, so neighbours leave no gap.
void SurfaceFillTriangle(CSurface& surface, int x0, int y0, int x1, int y1, int x2, int y2,
                         Colour colour);
// The tile is the clip rectangle of `pattern`; one copy has its top-left pixel at the origin.
void SurfaceFillTrianglePattern(CSurface& surface, int x0, int y0, int x1, int y1, int x2, int y2,
                                const CSurface& pattern, int origin_x, int origin_y);
void SurfaceTraceTriangle(CSurface& surface, int x0, int y0, int x1, int y1, int x2, int y2,
                          CPixelSink& sink);

// Limited by the bounds of both surfaces, not by their clip rectangles. The two areas may overlap.
void SurfaceCopyRect(const CSurface& source, int x, int y, int width, int height,
                     CSurface& destination, int destination_x, int destination_y);

}  // namespace tarnwick
