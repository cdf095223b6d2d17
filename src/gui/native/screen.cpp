#include "gui/native/screen.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr Rect SCREEN_WITHOUT_DISPLAY = Rect::FromSize(0, 0, 1024, 768);

int wait_depth = 0;
OsCursor pointer_cursor = OsCursor::ARROW;

void ShowCursor() { OsSetCursor(wait_depth > 0 ? OsCursor::WAIT : pointer_cursor); }

}  // namespace

Rect GetScreenRect() { return OsGetScreenRect().value_or(SCREEN_WITHOUT_DISPLAY); }

Rect CentreRect(const Rect& area, int width, int height, bool clamp) {
  const auto fit = [clamp](int size, int room) {
    return size == 0 ? room : clamp ? std::min(size, room) : size;
  };
  width = fit(width, area.Width());
  height = fit(height, area.Height());
  return Rect::FromSize(area.x0 + (area.Width() >> 1) - (width >> 1),
                        area.y0 + (area.Height() >> 1) - (height >> 1), width, height);
}

void SetPointerCursor(OsCursor cursor) {
  pointer_cursor = cursor;
  ShowCursor();
}

void BeginWaitCursor() {
  ++wait_depth;
  ShowCursor();
}

void EndWaitCursor() {
  wait_depth = std::max(wait_depth - 1, 0);
  ShowCursor();
}

}  // namespace tarnwick
