#pragma once

#include "gui/desktop/widget.h"

namespace tarnwick {

// A child widget filled with one colour, at first the background; the base of panels and pages.
class CFillPanel : public CWidget {
 public:
  explicit CFillPanel(CWidget* parent, WidgetFlags flags = 0) : CWidget(parent, flags) {}

  // A palette index or an RGB565 colour, as for UiColour: black is COLOUR_BLACK, not 0.
  void SetColour(int colour);

  void Paint(CCanvas& canvas) override;

 private:
  int colour_ = UiColour(COLOUR_BACKGROUND);
};

}  // namespace tarnwick
