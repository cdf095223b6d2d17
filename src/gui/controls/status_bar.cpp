/*
 * Paints the background, then a sunken frame that starts two pixels down, and last the grip in the
 * bottom right corner.
 */
#include "gui/controls/status_bar.h"

#include "gui/controls/strokes.h"
#include "gui/desktop/bevel.h"

namespace tarnwick {
namespace {

constexpr int TOP_MARGIN = 2;
constexpr int GRIP_SIZE = 12;
constexpr int RIDGE_PITCH = 4;

void DrawSizeGrip(CCanvas& canvas, Point corner) {
  const auto [x, y] = corner;
  const auto diagonal = [&](int distance, UiColourIndex colour) {
    return Stroke{{corner.x - distance, corner.y - 1}, {corner.x, corner.y - distance - 1}, colour};
  };
  // Each ridge is three neighbouring diagonals, two dark and one white. The first uses distances
  // 2, 3 and 4 and the next 6, 7 and 8, so distance 5 keeps the background.
  for (int ridge = RIDGE_PITCH; ridge <= GRIP_SIZE; ridge += RIDGE_PITCH) {
    DrawStrokes(canvas, {diagonal(ridge - 2, COLOUR_SHADOW), diagonal(ridge - 1, COLOUR_SHADOW),
                         diagonal(ridge, COLOUR_WHITE)});
  }
  // The diagonals reach into the last column, so these lines must follow them.
  DrawStrokes(canvas, {{{x - GRIP_SIZE, y}, corner, COLOUR_FACE},
                       {{x, y - GRIP_SIZE}, corner, COLOUR_FACE}});
}

}  // namespace

CStatusBar::CStatusBar(CWidget* parent) : CWidget(parent) {}

void CStatusBar::Paint(CCanvas& canvas) {
  CWidget::Paint(canvas);
  const Rect client = GetClientRect();
  DrawBevel(canvas, {client.x0, client.y0 + TOP_MARGIN, client.x1, client.y1},
            {.inner = BEVEL_SUNKEN});
  DrawSizeGrip(canvas, client.BottomRight());
}

}  // namespace tarnwick
