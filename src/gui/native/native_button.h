#pragma once

#include "gui/native/native_control.h"

namespace tarnwick {

// How a button answers: a click, or Space or Return while it has the focus, sends COMMAND_CLICKED.
class CNativeButton : public CNativeControl {
 public:
  bool HandleMessage(const WindowMessage& message) override;

  // As if the user had clicked; nothing when it is disabled.
  void Click();

 protected:
  // True while letting go of the mouse button would click.
  bool IsPressed() const { return pressed_; }

 private:
  bool OnMouse(const WindowMessage& message);

  bool held_ = false;
  bool pressed_ = false;
};

// A button that shows its text as a caption.
class CNativePushButton : public CNativeButton {
 protected:
  void OnPaint(CCanvas& canvas) override;
};

}  // namespace tarnwick
