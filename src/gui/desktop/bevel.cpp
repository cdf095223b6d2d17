/*
 * Draws raised and sunken borders as nested rings one pixel thick, with one tone at the top and
 * left and another at the bottom and right. Swapping the two tones turns a raised border into a
 * sunken one. The ring functions return the rectangle left inside, from which the next layer
 * starts. Rectangles include their last row and column.
 */
#include "gui/desktop/bevel.h"

#include <utility>

#include "gui/desktop/ui_colour.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {
namespace {

Rect DrawStyledRings(CCanvas& canvas, const Rect& rect, BevelStyle style, bool dark, int count) {
  // A missing style takes up no room, so the next layer starts at the same edge.
  if (style == BEVEL_NONE) return rect;
  const BevelTones tones = BevelColours(style, dark);
  return DrawBevelRings(canvas, rect, tones.top_left, tones.bottom_right, count);
}

}  // namespace

BevelTones BevelColours(BevelStyle style, bool dark) {
  BevelTones tones = {UiColour(dark ? COLOUR_FACE : COLOUR_WHITE),
                      UiColour(dark ? COLOUR_BLACK : COLOUR_SHADOW)};
  if (style == BEVEL_SUNKEN) std::swap(tones.top_left, tones.bottom_right);
  return tones;
}

// Takes one pixel from each side but leaves at least one. Every edge is tested after the previous
// one has moved: 0 to 5 becomes 1 to 4, while 0 to 1 becomes 1 to 1.
Rect RectShrink(const Rect& rect) {
  Rect inner = rect;
  if (inner.x0 < inner.x1) ++inner.x0;
  if (inner.x0 < inner.x1) --inner.x1;
  if (inner.y0 < inner.y1) ++inner.y0;
  if (inner.y0 < inner.y1) --inner.y1;
  return inner;
}

void DrawTwoToneRing(CCanvas& canvas, const Rect& rect, uint16_t top_left, uint16_t bottom_right) {
  canvas.FillRectLTRB(rect.x0, rect.y0, rect.x0, rect.y1, top_left);
  canvas.FillRectLTRB(rect.x0, rect.y0, rect.x1, rect.y0, top_left);
  // Drawn after the top and left sides, so the top right and bottom left corners get this tone.
  canvas.FillRectLTRB(rect.x1, rect.y0, rect.x1, rect.y1, bottom_right);
  canvas.FillRectLTRB(rect.x0, rect.y1, rect.x1, rect.y1, bottom_right);
}

Rect DrawBevelRings(CCanvas& canvas, Rect rect, uint16_t top_left, uint16_t bottom_right,
                    int count) {
  for (int ring = 0; ring < count; ++ring) {
    DrawTwoToneRing(canvas, rect, top_left, bottom_right);
    rect = RectShrink(rect);
  }
  return rect;
}

// Works from the outside in. With both styles set, one ring and a band of 2, the inner ring lies
// three pixels from the edge.
void DrawBevel(CCanvas& canvas, const Rect& rect, const Bevel& bevel) {
  const Colour face = UiColour(COLOUR_FACE);
  Rect inside = DrawStyledRings(canvas, rect, bevel.outer, bevel.outer_dark, bevel.rings);
  inside = DrawBevelRings(canvas, inside, face, face, bevel.band);
  DrawStyledRings(canvas, inside, bevel.inner, bevel.inner_dark, bevel.rings);
}

void DrawButtonFace(CCanvas& canvas, const Rect& rect, bool pressed) {
  BevelTones outer = {UiColour(COLOUR_WHITE), UiColour(COLOUR_BLACK)};
  BevelTones inner = {UiColour(COLOUR_FACE), UiColour(COLOUR_SHADOW)};
  // Both rings swap together, so the light seems to fall from the other side.
  if (pressed) {
    std::swap(outer.top_left, outer.bottom_right);
    std::swap(inner.top_left, inner.bottom_right);
  }
  canvas.FillRect(rect, UiColour(COLOUR_FACE));
  DrawTwoToneRing(canvas, rect, outer.top_left, outer.bottom_right);
  DrawTwoToneRing(canvas, RectShrink(rect), inner.top_left, inner.bottom_right);
}

// A dark row with a light one directly below looks like a groove. It takes up rows y and y + 1.
void DrawEtchedHLine(CCanvas& canvas, int x, int y, int length) {
  if (length <= 0) return;
  canvas.FillRect(Rect::FromSize(x, y, length, 1), UiColour(COLOUR_SHADOW));
  canvas.FillRect(Rect::FromSize(x, y + 1, length, 1), UiColour(COLOUR_WHITE));
}

// The same groove upright, in columns x and x + 1.
void DrawEtchedVLine(CCanvas& canvas, int x, int y, int length) {
  if (length <= 0) return;
  canvas.FillRect(Rect::FromSize(x, y, 1, length), UiColour(COLOUR_SHADOW));
  canvas.FillRect(Rect::FromSize(x + 1, y, 1, length), UiColour(COLOUR_WHITE));
}

}  // namespace tarnwick
