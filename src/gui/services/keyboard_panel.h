#pragma once

#include "gui/desktop/fill_panel.h"
#include "gui/services/on_screen_keyboard.h"

namespace tarnwick {

class CKeyboardLayoutChooser;

enum KeyboardKind { KEYBOARD_SMALL = 0, KEYBOARD_FULL = 1 };

// The tab at the bottom right of a handheld dialog. Its icon shows and hides an on-screen keyboard
// in the same parent and sends EVENT_VALUE_CHANGED; its arrow offers the layouts.
class CKeyboardPanel : public CFillPanel {
 public:
  // The tab and its keyboard are hidden at first.
  CKeyboardPanel(CWidget* parent, KeyboardKind kind);

  // Places both at the bottom of the parent.
  void FitToParent(int extra_height);
  bool IsKeyboardShown() const { return keyboard_->IsVisible(); }
  void ShowKeyboard(bool show);
  // While locked, the user cannot show or hide the keyboard.
  void SetToggleLocked(bool locked) { toggle_locked_ = locked; }

  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 private:
  int SeparatorX() const;
  void OpenChooser();

  ObjectRef<COnScreenKeyboard> keyboard_;
  ObjectRef<CKeyboardLayoutChooser> chooser_;
  bool toggle_locked_ = false;
};

}  // namespace tarnwick
