#pragma once

#include <initializer_list>

#include "gui/desktop/ui_colour.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

// A one-pixel line in a colour of the palette, both ends included.
struct Stroke {
  Point from;
  Point to;
  UiColourIndex colour;
};

// Later strokes cover earlier ones.
inline void DrawStrokes(CCanvas& canvas, std::initializer_list<Stroke> strokes) {
  for (const auto& [from, to, colour] : strokes) {
    canvas.DrawLine(from.x, from.y, to.x, to.y, PEN_FULL, 0, UiColour(colour));
  }
}

}  // namespace tarnwick
