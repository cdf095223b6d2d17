// Export areas on the screen: their outlines, and the handles by which their corners are dragged.
#pragma once

#include <optional>

#include "display/areas/export_area.h"
#include "foundation/core/function_ref.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

using MapToPixel = FunctionRef<Point(Point)>;

struct AreaCorner {
  int area = 0;
  int corner = 0;  // bit 0 is set on the east side, bit 1 on the south side
};

// The current area in red, the others in black.
void DrawExportAreas(CCanvas& canvas, const CExportAreaList& areas, MapToPixel to_pixel);

// The first handle that holds the pixel.
std::optional<AreaCorner> HitTestAreas(const CExportAreaList& areas, Point pixel,
                                       MapToPixel to_pixel);

// Moves the corner to a map point. Across an opposite edge it becomes another corner.
void DragCorner(CExportAreaList& areas, AreaCorner& dragged, Point to);

}  // namespace tarnwick
