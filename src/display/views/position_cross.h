#pragma once

#include "display/views/position_symbol.h"

namespace tarnwick {

// The GPS position on the main map: a cross whose black and white change places as it blinks.
class CPositionCross : public CPositionSymbol {
 public:
  void Draw(CCanvas& canvas, int width, int height) override {
    const Point at = Project(point_);
    if (!PointInRect(at, Rect::FromSize(0, 0, width, height).Grown(REACH))) return;
    for (const Rect& bar : BARS)
      canvas.FillRect(bar.Moved(at.x, at.y), phase_ ? RGB565_WHITE : RGB565_BLACK);
    for (const Rect& arm : ARMS)
      canvas.FillRect(arm.Moved(at.x, at.y), phase_ ? RGB565_BLACK : RGB565_WHITE);
  }

 private:
  static constexpr int REACH = 7;
  static constexpr Rect BARS[] = {{-7, -1, 6, 2}, {-2, -6, 1, 7}};
  static constexpr Rect ARMS[] = {{-6, 0, -2, 1}, {1, 0, 5, 1}, {-1, -5, 0, -1}, {-1, 2, 0, 6}};
};

}  // namespace tarnwick
