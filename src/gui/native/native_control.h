#pragma once

#include "gui/native/window.h"

namespace tarnwick {

// What the child controls of a form share: they are tab stops, take the focus when they are
// clicked, and tell their parent what the user did with MSG_COMMAND.
class CNativeControl : public CWindow {
 public:
  WindowClassParams GetClassParams() const override { return {"CNativeControl", WINDOW_TAB_STOP}; }

  bool HandleMessage(const WindowMessage& message) override {
    if (message.id == MSG_LEFT_DOWN) SetFocus();
    return CWindow::HandleMessage(message);
  }

 protected:
  // The parent may answer by destroying the control.
  void Notify(CommandCode code) {
    if (Parent()) Parent()->SendMessage({.id = MSG_COMMAND, .value = code, .sender = this});
  }
};

}  // namespace tarnwick
