#pragma once

#include <array>

#include "foundation/core/geometry.h"

namespace tarnwick {

// The corners of a convex quadrilateral in order around it, in either direction: in practice the
// map view turned by its rotation.
using Quadrilateral = std::array<Point, 4>;

// The same corners in the same cyclic order, starting at the northernmost (on a tie, the western).
Quadrilateral StartAtTop(const Quadrilateral& corners);

// The x of an edge at a y between its ends, truncated toward the upper end's. The edge must not be
// horizontal.
int32_t EdgeXAtY(Point upper, Point lower, int32_t y);

// Tests rectangles against a quadrilateral.
class QuadView {
 public:
  void SetQuad(const Quadrilateral& corners) { corners_ = StartAtTop(corners); }

  // Also true when either lies wholly inside the other.
  bool Touches(const Rect& rect) const;

 private:
  Quadrilateral corners_;
};

}  // namespace tarnwick
