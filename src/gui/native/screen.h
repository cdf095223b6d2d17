#pragma once

#include "foundation/core/geometry.h"

namespace tarnwick {

// The main screen; (0, 0, 1023, 767) without a display.
Rect GetScreenRect();

// A rectangle of the given size centred in `area`. A size of 0 means the area's. With `clamp` it is
// limited to the area; without, it overhangs equally on both sides.
Rect CentreRect(const Rect& area, int width, int height, bool clamp);

// Nested: the last end brings back the arrow. An end without a begin does nothing.
void BeginWaitCursor();
void EndWaitCursor();

}  // namespace tarnwick
