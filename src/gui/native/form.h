#pragma once

#include "gui/native/native_button.h"
#include "gui/native/window.h"

namespace tarnwick {

// A window of the display that holds native controls and can run modally. A derived form keeps its
// controls as members, creates them in OnCreate and answers their MSG_COMMAND. Tab and the arrow
// keys move the focus, Return clicks the default button and Escape sends MSG_CLOSE_REQUEST.
class CForm : public CWindow {
 public:
  ~CForm() override { Destroy(); }

  WindowClassParams GetClassParams() const override { return {"CForm", WINDOW_DIALOG}; }
  bool HandleMessage(const WindowMessage& message) override;

  // Shows the form and takes the input from all other windows until it is destroyed, which makes
  // the window that was active before it active again. The caller runs the message loop.
  void ShowModal();
  // ShowModal, then the message loop until the form is destroyed or the program quits. A form that
  // could not be created returns at once.
  void RunModal();
  // Sends MSG_CLOSE_WINDOW and destroys the form, whatever the answer.
  void Close();

  // One of the form's own children, or null.
  void SetDefaultButton(CNativeButton* button) { default_button_ = button; }

 protected:
  // For OnCreate: creates a button that the form keeps as a member.
  void AddButton(CNativeButton& button, const String& caption, const Rect& bounds);

 private:
  bool OnKey(int key);
  bool OnCharacter(const WindowMessage& message);
  void EndModal();

  CNativeButton* default_button_ = nullptr;
  bool modal_ = false;
};

}  // namespace tarnwick
