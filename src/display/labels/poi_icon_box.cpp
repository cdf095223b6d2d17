/*
 * Tests, reserves and paints one icon box, in that order, and touches neither raster nor canvas
 * when it refuses.
 */
#include "display/labels/poi_icon_box.h"

#include "display/labels/labeler.h"
#include "gui/graphics/image.h"

namespace tarnwick {

bool DrawPoiIconBox(CCanvas& canvas, COccupancyRaster& raster, const IconCandidate& place,
                    const ResourceBitmap* icon, Colour frame, Colour ground) {
  const Rect box = place.Box();
  if (!RectsIntersect(box, canvas.ClipRect()) || !LabelBoxFree(raster, box)) return false;
  ReserveLabelBox(raster, box);
  // The 22-pixel box holds a 20-pixel frame, an 18-pixel ground and the 16-pixel icon. The spare
  // pixel at the left and bottom takes the shadow, and the ground covers the shadow lines that
  // fall inside the frame.
  const Rect outline = box.Grown(-1);
  const Rect inside = outline.Grown(-1);
  canvas.DrawRect(outline.Moved(-1, 1), frame);
  canvas.DrawRect(outline, frame);
  canvas.FillRect(inside, ground);
  DrawResourceImage(icon, inside.x0 + 1, inside.y0 + 1, canvas);
  return true;
}

}  // namespace tarnwick
