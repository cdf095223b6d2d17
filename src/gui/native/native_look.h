// The colours and shapes that the native windows share. Their text is UI_FONT_NORMAL or
// UI_FONT_BOLD.
#pragma once

#include "foundation/core/string.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

inline constexpr Colour NATIVE_BACKGROUND = PackRgb565(240, 244, 240);
inline constexpr Colour NATIVE_FIELD = RGB565_WHITE;
inline constexpr Colour NATIVE_FACE = PackRgb565(224, 228, 224);
inline constexpr Colour NATIVE_PALE_ACCENT = PackRgb565(200, 216, 240);
inline constexpr Colour NATIVE_ACCENT = PackRgb565(56, 104, 176);
inline constexpr Colour NATIVE_BORDER = PackRgb565(152, 152, 152);
inline constexpr Colour NATIVE_TEXT = RGB565_BLACK;
inline constexpr Colour NATIVE_DISABLED_TEXT = PackRgb565(136, 136, 136);

inline constexpr int NATIVE_BUTTON_WIDTH = 84;
inline constexpr int NATIVE_CONTROL_HEIGHT = 25;
// Between a window's edge and its contents, and between controls.
inline constexpr int NATIVE_MARGIN = 12;
inline constexpr int NATIVE_GAP = 8;

// A filled rectangle with a one-pixel border and clipped corners.
void DrawNativeBox(CCanvas& canvas, const Rect& rect, Colour fill, Colour border);

// One line of text from the rectangle's left edge, in the middle of its height.
void DrawNativeLabel(CCanvas& canvas, const Rect& rect, const String& text,
                     Colour colour = NATIVE_TEXT);

}  // namespace tarnwick
