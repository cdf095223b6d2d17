#pragma once

#include <cstdint>

namespace tarnwick {

// Any of the first four bits, and one kind of border.
using WidgetFlags = uint32_t;

inline constexpr WidgetFlags WIDGET_CAPTION = 0x01;
inline constexpr WidgetFlags WIDGET_CLOSE_BUTTON = 0x02;
inline constexpr WidgetFlags WIDGET_ACTIVATABLE = 0x04;  // a press raises it; its caption drags it
inline constexpr WidgetFlags WIDGET_RESIZABLE = 0x08;

inline constexpr WidgetFlags WIDGET_BORDER_NONE = 0x00;
inline constexpr WidgetFlags WIDGET_BORDER_RAISED = 0x10;  // 4 pixels
inline constexpr WidgetFlags WIDGET_BORDER_SINGLE = 0x20;  // 1 pixel
inline constexpr WidgetFlags WIDGET_BORDER_DOUBLE = 0x30;  // 2 pixels
inline constexpr WidgetFlags WIDGET_BORDER_SUNKEN = 0x40;  // 2 pixels
inline constexpr WidgetFlags WIDGET_BORDER_MASK = 0x70;

// The frame of an ordinary dialog.
inline constexpr WidgetFlags WIDGET_DIALOG_FRAME =
    WIDGET_CAPTION | WIDGET_ACTIVATABLE | WIDGET_BORDER_RAISED;

inline constexpr int CAPTION_HEIGHT = 19;

constexpr int BorderWidthOf(WidgetFlags flags) {
  switch (flags & WIDGET_BORDER_MASK) {
    case WIDGET_BORDER_RAISED: return 4;
    case WIDGET_BORDER_SINGLE: return 1;
    case WIDGET_BORDER_DOUBLE:
    case WIDGET_BORDER_SUNKEN: return 2;
    default: return 0;
  }
}

constexpr int CaptionHeightOf(WidgetFlags flags) {
  return flags & WIDGET_CAPTION ? CAPTION_HEIGHT : 0;
}

}  // namespace tarnwick
