/*
 * Turns messages into focus moves, button clicks and the end of the modal state. The base class
 * handles a message first, then the form reacts to it. ShowModal disables the other forms, and
 * MSG_DESTROY leads to EndModal, which restores them; modal_ pairs the two.
 */
#include "gui/native/form.h"

#include <utility>

#include "gui/native/message_loop.h"

namespace tarnwick {

bool CForm::HandleMessage(const WindowMessage& message) {
  const bool handled = CWindow::HandleMessage(message);
  switch (message.id) {
    case MSG_DESTROY: EndModal(); return true;
    case MSG_KEY_DOWN: return OnKey(message.value);
    case MSG_CHAR: return OnCharacter(message);
    default: return handled;
  }
}

bool CForm::OnKey(int key) {
  const bool backwards = key == KEY_LEFT || key == KEY_UP;
  if (!backwards && key != KEY_RIGHT && key != KEY_DOWN) return false;
  FocusNextChild(backwards);
  return true;
}

bool CForm::OnCharacter(const WindowMessage& message) {
  switch (message.value) {
    case KEY_TAB: FocusNextChild(message.modifiers & MODIFIER_SHIFT); return true;
    case KEY_ESCAPE: SendMessage({MSG_CLOSE_REQUEST}); return true;
    case KEY_RETURN:
      if (default_button_) default_button_->Click();
      return true;
    default: return false;
  }
}

void CForm::ShowModal() {
  if (!IsCreated()) return;
  // The exchange yields the old flag, so showing a form that is already modal does not disable the
  // others twice.
  if (!std::exchange(modal_, true)) DisableAllNativeForms(this);
  if (HasFocus()) FocusNextChild(false);
  ShowAndNotify(true);
  Update();
}

void CForm::RunModal() {
  // Handlers run by the loop may let go of the form, and the lines after it still use the object.
  const KeepAlive keep(this);
  ShowModal();
  while (IsCreated() && WaitAndDispatchMessage()) continue;
  Destroy();
}

void CForm::Close() {
  const KeepAlive keep(this);
  SendMessage({MSG_CLOSE_WINDOW});
  Destroy();
}

void CForm::AddButton(CNativeButton& button, const String& caption, const Rect& bounds) {
  button.CreateIn(*this);
  button.SetText(caption);
  button.SetBounds(bounds);
}

void CForm::EndModal() {
  if (!std::exchange(modal_, false)) return;
  RestoreAllNativeForms(this);
  if (CWindow* previous = ActiveWindow()) previous->BringToFront();
}

}  // namespace tarnwick
