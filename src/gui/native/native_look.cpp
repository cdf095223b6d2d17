/*
 * Draws boxes and labels straight onto the caller's canvas and keeps no state.
 */
#include "gui/native/native_look.h"

#include "gui/graphics/ui_text.h"

namespace tarnwick {

void DrawNativeBox(CCanvas& canvas, const Rect& rect, Colour fill, Colour border) {
  // One rectangle is a pixel short at the sides, the next at top and bottom, so together they miss
  // only the four corner pixels.
  canvas.FillRectLTRB(rect.x0 + 1, rect.y0, rect.x1 - 1, rect.y1, border);
  canvas.FillRectLTRB(rect.x0, rect.y0 + 1, rect.x1, rect.y1 - 1, border);
  canvas.FillRect(rect.Grown(-1), fill);
}

void DrawNativeLabel(CCanvas& canvas, const Rect& rect, const String& text, Colour colour) {
  const int y = rect.y0 + (rect.Height() - TextHeight(UI_FONT_NORMAL)) / 2;
  DrawUiText(canvas, UI_FONT_NORMAL, text, rect.x0, y, colour);
}

}  // namespace tarnwick
