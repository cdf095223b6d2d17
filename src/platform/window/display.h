// The display as a whole. For the user-interface thread only, unless said otherwise.
#pragma once

#include <optional>
#include <string>

#include "foundation/core/geometry.h"
#include "foundation/core/string.h"

namespace tarnwick {

enum class OsCursor { ARROW, TEXT, WAIT };

// Connects to the display unless that has been done. False when there is none that a person can
// see.
bool OsOpenDisplay();

// The display that the program's windows go to, named for a lock of one instance per display: the
// X display without its screen number, or the Wayland display; where neither is named, as on a text
// console, the video driver that takes the windows. Empty when there is no display. When neither
// is named it asks SDL's video, and leaves it stopped if it was. Needs no heap.
std::string OsScreenName();

// The main screen; nothing without a display.
std::optional<Rect> OsGetScreenRect();

// The pointer's shape over all of the program's windows.
void OsSetCursor(OsCursor cursor);

// True on the thread that the program started on, which alone may use windows. Any thread may ask.
bool OsIsUserInterfaceThread();

// Writes a message to the standard error.
void OsPrintMessage(const String& text, const String& caption);

// Shows a plain box with an OK button and waits for it. Any thread may call it; it needs none of
// the program's windows. False when the system cannot show one.
bool OsShowPlainMessage(const String& text, const String& caption);

}  // namespace tarnwick
