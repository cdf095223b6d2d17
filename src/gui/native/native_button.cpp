/*
 * Turns mouse and character input into clicks. OnMouse tracks two flags: held_ lasts from a press
 * until the mouse button is up, while pressed_ also needs the pointer inside and decides the
 * painted look. Both input paths end in Click, which tells the parent.
 */
#include "gui/native/native_button.h"

#include <utility>

#include "gui/graphics/ui_text.h"
#include "gui/native/native_look.h"

namespace tarnwick {

bool CNativeButton::HandleMessage(const WindowMessage& message) {
  const bool handled = CNativeControl::HandleMessage(message);
  switch (message.id) {
    case MSG_LEFT_DOWN:
    case MSG_MOUSE_MOVE:
    case MSG_LEFT_UP: return OnMouse(message);
    // The character is the last that a key press sends, so nothing of it reaches the next window.
    case MSG_CHAR:
      if (message.value != KEY_SPACE && message.value != KEY_RETURN) return handled;
      Click();
      return true;
    default: return handled;
  }
}

bool CNativeButton::OnMouse(const WindowMessage& message) {
  const bool inside = PointInRect(message.position, GetClientRect());
  // Reads held_ before the next line updates it, since that line can clear it on a release.
  const bool clicked = message.id == MSG_LEFT_UP && held_ && inside;
  held_ = message.id == MSG_LEFT_DOWN || (held_ && (message.modifiers & MODIFIER_LEFT_BUTTON));
  const bool pressed = held_ && inside;
  if (std::exchange(pressed_, pressed) != pressed) Invalidate(true);
  // Comes last because the parent may destroy the button in answer; no member is touched after it.
  if (clicked) Click();
  return true;
}

void CNativeButton::Click() {
  if (IsEnabled()) Notify(COMMAND_CLICKED);
}

void CNativePushButton::OnPaint(CCanvas& canvas) {
  const Rect client = GetClientRect();
  const Colour face = IsPressed() ? NATIVE_PALE_ACCENT : NATIVE_FACE;
  DrawNativeBox(canvas, client, face, HasFocus() ? NATIVE_ACCENT : NATIVE_BORDER);
  if (HasFocus()) canvas.DrawRect(client.Grown(-1), NATIVE_ACCENT);
  // A caption 30 pixels wide in a client area 84 wide starts at (84 - 30) / 2 = 27.
  const int indent = (client.Width() - TextWidth(UI_FONT_NORMAL, GetText())) / 2;
  DrawNativeLabel(canvas, client.Moved(indent, 0), GetText(),
                  IsEnabled() ? NATIVE_TEXT : NATIVE_DISABLED_TEXT);
}

}  // namespace tarnwick
