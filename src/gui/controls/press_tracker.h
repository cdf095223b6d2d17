#pragma once

#include "gui/desktop/widget.h"

namespace tarnwick {

// Follows a press of the left button on a widget to its release, holding the mouse capture
// meanwhile and repainting the widget whenever its pushed look comes or goes.
class PressTracker {
 public:
  enum class Step { NONE, PRESSED, CLICKED };

  // Give it every event of the widget. A click is a release inside the widget.
  Step Handle(CWidget& widget, const Event& event);
  // The button is held and the pointer is inside.
  bool IsPushed() const { return pushed_; }

 private:
  void SetPushed(CWidget& widget, bool pushed);
  void Stop(CWidget& widget);

  bool tracking_ = false;
  bool pushed_ = false;
};

}  // namespace tarnwick
