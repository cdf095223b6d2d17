/*
 * Draws export areas and lets their corners be dragged. Corners are numbered by two bits, east and
 * south, and drawing, hit testing and dragging all rely on that numbering. Rectangles stay in map
 * units; the caller's to_pixel turns corners into pixels.
 */
#include "display/areas/export_area_handles.h"

#include "gui/graphics/raster.h"

namespace tarnwick {
namespace {

constexpr int EAST = 1;
constexpr int SOUTH = 2;
constexpr int CORNER_COUNT = 4;
constexpr int HANDLE_REACH = 3;
constexpr Colour CURRENT_COLOUR = PackRgb565(255, 0, 0);

Point CornerOf(const Rect& rect, int corner) {
  return {corner & EAST ? rect.x1 : rect.x0, corner & SOUTH ? rect.y1 : rect.y0};
}

// A reach of 3 around pixel 10 runs from 7 to 13.
Rect HandleAt(Point pixel) {
  constexpr Point REACH = {HANDLE_REACH, HANDLE_REACH};
  const Point first = pixel - REACH;
  const Point last = pixel + REACH;
  return {first.x, first.y, last.x, last.y};
}

}  // namespace

void DrawExportAreas(CCanvas& canvas, const CExportAreaList& areas, MapToPixel to_pixel) {
  // Leads from corner 0 to 1, 3, 2 and back to 0, so each edge is drawn once.
  constexpr int NEXT_CLOCKWISE[CORNER_COUNT] = {EAST, EAST | SOUTH, 0, SOUTH};
  for (int index = 0; index < areas.Count(); ++index) {
    const Colour colour = index == areas.GetCurrent() ? CURRENT_COLOUR : RGB565_BLACK;
    const Rect& rect = areas.GetArea(index).rect;
    for (int corner = 0; corner < CORNER_COUNT; ++corner) {
      const Point from = to_pixel(CornerOf(rect, corner));
      const Point to = to_pixel(CornerOf(rect, NEXT_CLOCKWISE[corner]));
      canvas.DrawLine(from.x, from.y, to.x, to.y, PEN_FULL, 0, colour);
      if (!HandleAt(from).IsEmpty()) canvas.DrawRect(HandleAt(from), colour);
    }
  }
}

std::optional<AreaCorner> HitTestAreas(const CExportAreaList& areas, Point pixel,
                                       MapToPixel to_pixel) {
  for (int index = 0; index < areas.Count(); ++index) {
    for (int corner = 0; corner < CORNER_COUNT; ++corner) {
      if (PointInRect(pixel, HandleAt(to_pixel(CornerOf(areas.GetArea(index).rect, corner))))) {
        return AreaCorner{index, corner};
      }
    }
  }
  return std::nullopt;
}

void DragCorner(CExportAreaList& areas, AreaCorner& dragged, Point to) {
  // Flipping both bits gives the opposite corner, such as 2 for 1. It stays put during the drag.
  const Point fixed = CornerOf(areas.GetArea(dragged.area).rect, dragged.corner ^ (EAST | SOUTH));
  // If corner 1 is dragged to x = 4 while the fixed x is 10, it becomes corner 0. The caller's
  // `dragged` is changed too, so that the next move holds the same point fixed.
  if (dragged.corner & EAST ? to.x < fixed.x : to.x > fixed.x) dragged.corner ^= EAST;
  if (dragged.corner & SOUTH ? to.y < fixed.y : to.y > fixed.y) dragged.corner ^= SOUTH;
  areas.Update(dragged.area, RectAround(fixed, to), NO_PLACE);
}

}  // namespace tarnwick
