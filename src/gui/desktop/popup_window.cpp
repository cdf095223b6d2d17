#include "gui/desktop/popup_window.h"

#include "gui/desktop/desktop.h"
#include "platform/window/keys.h"

namespace tarnwick {
namespace {

Event OnDesktop(const CWidget& widget, const Event& mouse_event) {
  return {mouse_event.type, mouse_event.Mouse().At(widget.ClientToDesktop(mouse_event.Position()))};
}

}  // namespace

CPopup::CPopup(CDesktop* desktop, WidgetFlags flags, bool pass_outside_clicks)
    : CWidget(desktop, flags), pass_outside_clicks_(pass_outside_clicks) {}

void CPopup::ShowAt(CWidget* target, int x, int y, PopupAlignment align_x, PopupAlignment align_y) {
  target_ = target;
  open_ = true;
  PlaceOnScreen(x, y, align_x, align_y);
  Raise();
  SetCapture();
  SetVisible(true);
}

void CPopup::Dismiss() {
  open_ = false;
  ReleaseCapture();
  SetVisible(false);
}

void CPopup::OnEvent(Event& event) {
  if (event.IsButtonDown() && !PointInRect(event.Position(), GetClientRect())) {
    const Event press = OnDesktop(*this, event);
    Close();
    if (pass_outside_clicks_) GetDesktop()->Dispatch(press);
  } else if (event.IsKeyDown(KEY_ESCAPE)) {
    Close();
  } else if (event.type == EVENT_CAPTURE_LOST) {
    event.ReclaimCapture();
  } else if (event.type == EVENT_DEACTIVATED) {
    SetFocusTo(nullptr);
  } else if (event.type == EVENT_ACTIVATED) {
    SetFocus();
  }
}

void CPopupWindow::Close() {
  const KeepAlive alive(this);
  const KeepAlive target_alive(GetTarget());
  Dismiss();
  SendEvent(EVENT_POPUP_CLOSED);
  if (GetTarget()) GetTarget()->SendEvent({EVENT_POPUP_CLOSED, this}, false);
}

void CPopupWindow::ForwardMouse(const Event& event) {
  // Over the popup's own background the event comes straight back.
  if (forwarding_) return;
  forwarding_ = true;
  GetDesktop()->Dispatch(OnDesktop(*this, event), true);
  forwarding_ = false;
}

void CPopupWindow::OnEvent(Event& event) {
  const bool for_children = event.IsButtonDown() || event.type == EVENT_MOUSE_MOVE;
  if (for_children && PointInRect(event.Position(), GetClientRect())) {
    ForwardMouse(event);
  } else {
    CPopup::OnEvent(event);
  }
}

}  // namespace tarnwick
