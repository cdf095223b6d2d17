#include "gui/desktop/fill_panel.h"

#include "gui/graphics/canvas.h"

namespace tarnwick {

void CFillPanel::SetColour(int colour) {
  if (colour == colour_) return;
  colour_ = colour;
  Repaint();
}

void CFillPanel::Paint(CCanvas& canvas) { canvas.FillRect(GetClientRect(), UiColour(colour_)); }

}  // namespace tarnwick
