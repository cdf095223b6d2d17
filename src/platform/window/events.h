// What happens to the program's windows, in the program's own codes. For the user-interface thread.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/core/geometry.h"

namespace tarnwick {

enum class OsEventKind {
  CLOSE_REQUEST,
  GEOMETRY,    // the window was moved or sized
  EXPOSURE,    // its pixels must be presented again
  ACTIVATION,  // `value` is 1 when it gains the keyboard and 0 when it loses it
  KEY_DOWN,    // `value` is a virtual-key code
  KEY_UP,
  CHARACTER,  // `value` is a character of the code page; others are dropped
  MOUSE_MOVE,
  LEFT_DOWN,  // `value` is the number of clicks in a quick row
  LEFT_UP,
  MIDDLE_DOWN,
  MIDDLE_UP,
  RIGHT_DOWN,
  RIGHT_UP,
  WHEEL,  // `value` is in units of which a notch has WHEEL_NOTCH
};

struct OsEvent {
  OsEventKind kind = OsEventKind::EXPOSURE;
  uint32_t window = 0;
  int value = 0;
  Point position;  // of the pointer in the window's client area
  int modifiers = 0;
};

// The next event, waited for up to the given time. It may give nothing before the time is up. Of
// pointer moves that have queued up, only the last is reported.
std::optional<OsEvent> OsNextEvent(int wait_ms);

}  // namespace tarnwick
