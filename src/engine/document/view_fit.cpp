/*
 * Finds zoom, bounds and centre for showing a rectangle, in 64 bits where coordinates are added or
 * subtracted.
 */
#include "engine/document/view_fit.h"

#include "mapdb/map_database.h"

namespace tarnwick {
namespace {

int64_t PixelsAcross(int64_t low, int64_t high, int zoom) {
  // Both end pixels count: at zoom 2, units 3 to 8 touch pixels 0 to 2, which makes 3.
  return (high >> zoom) - (low >> zoom) + 1;
}

}  // namespace

int ZoomToFit(const Rect& rect, int width, int height) {
  int zoom = 0;
  while (zoom < MAX_ZOOM && (PixelsAcross(rect.x0, rect.x1, zoom) > width ||
                             PixelsAcross(rect.y0, rect.y1, zoom) > height)) {
    ++zoom;
  }
  return zoom;
}

Rect RotatedBounds(const Rect& rect, const CRotation& rotation) {
  Rect bounds = EMPTY_BOUNDS;
  for (const int32_t x : {rect.x0, rect.x1}) {
    for (const int32_t y : {rect.y0, rect.y1}) bounds = RectUnion(bounds, rotation.Rotate({x, y}));
  }
  return bounds;
}

Point FitCentre(const Rect& rect) {
  // The shift rounds down: -3 and 0 give -2.
  return {static_cast<int32_t>((int64_t{rect.x0} + rect.x1) >> 1),
          static_cast<int32_t>((int64_t{rect.y0} + rect.y1) >> 1)};
}

}  // namespace tarnwick
