// Fitting a rectangle of the map into a view.
#pragma once

#include "foundation/core/geometry.h"
#include "foundation/core/rotation.h"

namespace tarnwick {

// The lowest zoom at which the rectangle fits into so many pixels; at most MAX_ZOOM.
int ZoomToFit(const Rect& rect, int width, int height);

// The bounds of the rectangle's rotated corners.
Rect RotatedBounds(const Rect& rect, const CRotation& rotation);

// The middle, rounded down.
Point FitCentre(const Rect& rect);

}  // namespace tarnwick
