// The frames and lines of the grey 3D look. Colours are RGB565.
#pragma once

#include <cstdint>

#include "foundation/core/geometry.h"

namespace tarnwick {

class CCanvas;

enum BevelStyle : int { BEVEL_SUNKEN = -1, BEVEL_NONE = 0, BEVEL_RAISED = 1 };

struct BevelTones {
  uint16_t top_left;
  uint16_t bottom_right;
};

// From the outside in: the outer rings, a band in the face colour, the inner rings.
//   DrawBevel(canvas, rect, {.outer = BEVEL_SUNKEN});
struct Bevel {
  BevelStyle inner = BEVEL_NONE;
  BevelStyle outer = BEVEL_NONE;
  int rings = 1;
  int band = 0;
  bool inner_dark = false;
  bool outer_dark = false;
};

// White and shadow, or face and black when dark; exchanged when sunken.
BevelTones BevelColours(BevelStyle style, bool dark);

// One pixel smaller on each side, but never smaller than one pixel.
Rect RectShrink(const Rect& rect);

void DrawTwoToneRing(CCanvas& canvas, const Rect& rect, uint16_t top_left, uint16_t bottom_right);
// Returns the rectangle inside the rings.
Rect DrawBevelRings(CCanvas& canvas, Rect rect, uint16_t top_left, uint16_t bottom_right,
                    int count);
void DrawBevel(CCanvas& canvas, const Rect& rect, const Bevel& bevel);

// Fills the rectangle and gives it the two rings of a push button.
void DrawButtonFace(CCanvas& canvas, const Rect& rect, bool pressed);

// A groove two pixels thick: shadow at (x, y), white below it or to its right.
void DrawEtchedHLine(CCanvas& canvas, int x, int y, int length);
void DrawEtchedVLine(CCanvas& canvas, int x, int y, int length);

}  // namespace tarnwick
