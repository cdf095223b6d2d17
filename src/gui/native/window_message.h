#pragma once

#include "foundation/core/geometry.h"
#include "platform/window/keys.h"

namespace tarnwick {

class CWindow;

enum WindowMessageId {
  // The window is going away; the base handling has already marked it as not created.
  MSG_DESTROY,
  // The user asks to close the window. Unhandled, it leads to MSG_CLOSE_WINDOW.
  MSG_CLOSE_REQUEST,
  // Unhandled, it destroys the window.
  MSG_CLOSE_WINDOW,
  // `value` is 1 when the state begins and 0 when it ends.
  MSG_ACTIVATE,
  MSG_ENABLE,
  MSG_FOCUS,
  MSG_POSITION_CHANGED,
  // `value` is a key code of keys.h; for MSG_CHAR a character of the code page, 1 to 255.
  MSG_KEY_DOWN,
  MSG_KEY_UP,
  MSG_CHAR,
  // With `position`. A press has the number of clicks in a quick row as its `value`.
  MSG_MOUSE_MOVE,
  MSG_LEFT_DOWN,
  MSG_LEFT_UP,
  MSG_MIDDLE_DOWN,
  MSG_MIDDLE_UP,
  MSG_RIGHT_DOWN,
  MSG_RIGHT_UP,
  // `value` is WHEEL_NOTCH for each notch away from the user, negative towards the user.
  MSG_WHEEL,
  // From the child window `sender` to its parent; `value` is a CommandCode.
  MSG_COMMAND,

  // To the window itself, then to its parent with the window as `sender`.
  MSG_VISIBILITY_CHANGED = 1025,
  MSG_TICKER = 1028,
  // Every window reports it as handled.
  MSG_PROBE = 1031,
};

enum CommandCode { COMMAND_CLICKED = 0, COMMAND_CHANGED, COMMAND_DOUBLE_CLICKED };

struct WindowMessage {
  WindowMessageId id = MSG_PROBE;
  int value = 0;
  // In the receiving window's client area; outside it while a button is held.
  Point position;
  // MODIFIER_ bits, for key and mouse messages.
  int modifiers = 0;
  CWindow* sender = nullptr;
};

}  // namespace tarnwick
