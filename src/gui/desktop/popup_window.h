#pragma once

#include "gui/desktop/widget.h"

namespace tarnwick {

// What popup windows and popup menus share: a transient top-level widget that holds the mouse
// capture and the focus while it is open, and closes on Escape or on a press outside it.
class CPopup : public CWidget {
 public:
  // Opens it at its current size near a point of the screen. The target, which may be null, is told
  // when it closes and must live until then.
  void ShowAt(CWidget* target, int x, int y, PopupAlignment align_x = ALIGN_START_AT,
              PopupAlignment align_y = ALIGN_START_AT);
  bool IsOpen() const { return open_; }
  CWidget* GetTarget() const { return target_; }

  void OnEvent(Event& event) override;
  void RequestClose() override { Close(); }

 protected:
  // With `pass_outside_clicks`, the press that closes it also reaches what lies under the pointer.
  CPopup(CDesktop* desktop, WidgetFlags flags, bool pass_outside_clicks);

  // Gives up the capture and hides it.
  void Dismiss();

 private:
  bool open_ = false;
  bool pass_outside_clicks_;
  CWidget* target_ = nullptr;
};

// A popup with child widgets, such as a drop-down list. Presses and moves inside it reach the
// children although it holds the capture.
class CPopupWindow : public CPopup {
 public:
  CPopupWindow(CDesktop* desktop, WidgetFlags flags, bool pass_outside_clicks)
      : CPopup(desktop, flags, pass_outside_clicks) {}

  // Hides it and sends EVENT_POPUP_CLOSED to its own OnEvent, then to the target's.
  void Close() override;
  // Hands a mouse event of the popup to the child under the pointer.
  void ForwardMouse(const Event& event);

  // Subclasses call it from their own.
  void OnEvent(Event& event) override;

 private:
  bool forwarding_ = false;
};

}  // namespace tarnwick
