#pragma once

#include "display/drawing/occupancy_raster.h"
#include "display/labels/icon_candidate.h"
#include "foundation/locale/resource_list.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

// Draws a 16 x 16 icon in a frame with a shadow and reserves its box. False, with nothing drawn,
// when the box is not free or lies outside the clip rectangle.
bool DrawPoiIconBox(CCanvas& canvas, COccupancyRaster& raster, const IconCandidate& place,
                    const ResourceBitmap* icon, Colour frame, Colour ground);

}  // namespace tarnwick
