#pragma once

#include "foundation/core/geometry.h"
#include "platform/window/display.h"

namespace tarnwick {

// The main screen; (0, 0, 1023, 767) without a display.
Rect GetScreenRect();

// A rectangle of the given size centred in `area`. A size of 0 means the area's. With `clamp` it is
// limited to the area; without, it overhangs equally on both sides.
Rect CentreRect(const Rect& area, int width, int height, bool clamp);

// The pointer's shape whenever the wait cursor is not shown.
void SetPointerCursor(OsCursor cursor);

// Nested: the last end brings that shape back. An end without a begin does nothing.
void BeginWaitCursor();
void EndWaitCursor();

}  // namespace tarnwick
