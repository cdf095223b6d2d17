/*
 * Draws the vehicle as two white triangles that share the line from notch to tip, with a black
 * outline that leaves this line out.
 */
#include "display/views/vehicle_arrow.h"

#include <cmath>

#include "foundation/core/math.h"

namespace tarnwick {
namespace {

constexpr int ARROW_RADIUS = 12;
constexpr double WING_ANGLE = 3 * PI / 4;

// Bearings run clockwise from the top of the screen, where y is smaller, hence the minus: 0 gives
// {0, -12} and WING_ANGLE gives {8, 8}.
Point OnRim(double bearing) {
  return {TruncateToInt(std::sin(bearing) * ARROW_RADIUS),
          -TruncateToInt(std::cos(bearing) * ARROW_RADIUS)};
}

}  // namespace

CVehicleArrow::Shape CVehicleArrow::ComputeShape() const {
  const double bearing = heading_ + document_->GetRotation();
  return {OnRim(bearing), OnRim(bearing - WING_ANGLE), OnRim(bearing + WING_ANGLE)};
}

void CVehicleArrow::Draw(CCanvas& canvas, int width, int height) {
  const Point notch = Project(point_);
  if (!PointInRect(notch, Rect::FromSize(0, 0, width, height).Grown(ARROW_RADIUS))) return;
  const Shape shape = ComputeShape();
  const Point tip = notch + shape.tip;
  const Point wings[] = {notch + shape.wing_left, notch + shape.wing_right};
  for (const Point wing : wings) {
    canvas.FillTriangle(notch.x, notch.y, wing.x, wing.y, tip.x, tip.y, RGB565_WHITE);
  }
  // The outline waits for both fills, so that the second triangle cannot cover lines of the first.
  for (const Point wing : wings) {
    canvas.DrawLine(wing.x, wing.y, notch.x, notch.y, PEN_FULL, 0, RGB565_BLACK);
    canvas.DrawLine(wing.x, wing.y, tip.x, tip.y, PEN_FULL, 0, RGB565_BLACK);
  }
}

}  // namespace tarnwick
