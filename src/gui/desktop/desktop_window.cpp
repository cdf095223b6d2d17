#include "gui/desktop/desktop_window.h"

#include <optional>

#include "gui/desktop/app_desktop.h"
#include "gui/native/message_loop.h"

namespace tarnwick {
namespace {

static_assert(MODIFIER_CONTROL == MOUSE_CONTROL && MODIFIER_LEFT_BUTTON == MOUSE_LEFT_BUTTON &&
              MODIFIER_MIDDLE_BUTTON == MOUSE_MIDDLE_BUTTON &&
              MODIFIER_RIGHT_BUTTON == MOUSE_RIGHT_BUTTON && MODIFIER_SHIFT == MOUSE_SHIFT);

std::optional<Event> InputEvent(const WindowMessage& message) {
  const MouseEvent mouse = {message.position.x, message.position.y,
                            static_cast<uint32_t>(message.modifiers)};
  switch (message.id) {
    case MSG_MOUSE_MOVE: return Event(EVENT_MOUSE_MOVE, mouse);
    case MSG_LEFT_DOWN: return Event(EVENT_LEFT_DOWN, mouse);
    case MSG_LEFT_UP: return Event(EVENT_LEFT_UP, mouse);
    case MSG_MIDDLE_DOWN: return Event(EVENT_MIDDLE_DOWN, mouse);
    case MSG_MIDDLE_UP: return Event(EVENT_MIDDLE_UP, mouse);
    case MSG_RIGHT_DOWN: return Event(EVENT_RIGHT_DOWN, mouse);
    case MSG_RIGHT_UP: return Event(EVENT_RIGHT_UP, mouse);
    case MSG_KEY_DOWN: return Event(EVENT_KEY_DOWN, message.value);
    case MSG_KEY_UP: return Event(EVENT_KEY_UP, message.value);
    case MSG_CHAR: return Event(EVENT_CHAR, message.value);
    case MSG_WHEEL: return Event(EVENT_WHEEL, message.value);
    default: return std::nullopt;
  }
}

// The handheld layout imitates a stylus, which has one button and does not hover.
bool NeedsRealMouse(const Event& event) {
  if (event.type == EVENT_MOUSE_MOVE) return !(event.Mouse().modifiers & MOUSE_LEFT_BUTTON);
  return event.IsMouse() && event.type != EVENT_LEFT_DOWN && event.type != EVENT_LEFT_UP;
}

}  // namespace

CDesktopWindow::~CDesktopWindow() {
  if (AppDesktop == desktop_.Get()) AppDesktop = nullptr;
}

void CDesktopWindow::OnCreate() {
  ReadClientSize();
  ticker_.Start(*this, CTimerList::BLINK_INTERVAL);
  desktop_ = MakeRef<CDesktop>(this);
  AppDesktop = desktop_.Get();
  SetFocus();
}

void CDesktopWindow::ReadClientSize() {
  const Rect client = GetClientRect();
  client_size_ = {client.Width(), client.Height()};
}

void CDesktopWindow::OnGeometryChanged() {
  ReadClientSize();
  if (desktop_) desktop_->Dispatch(EVENT_REPAINT_ALL);
}

void CDesktopWindow::OnPaint(CCanvas& canvas) {
  if (desktop_) desktop_->GetScreenCanvas().CopyTo(canvas);
}

bool CDesktopWindow::HandleMessage(const WindowMessage& message) {
  const bool handled = CWindow::HandleMessage(message);
  if (!desktop_) return handled;
  if (const std::optional<Event> event = InputEvent(message)) {
    if (!HandheldLayout || !NeedsRealMouse(*event)) desktop_->Dispatch(*event);
    return true;
  }
  switch (message.id) {
    case MSG_TICKER: desktop_->OnTimerTick(); return true;
    case MSG_CLOSE_REQUEST: desktop_->CloseFrontMost(); return true;
    case MSG_DESTROY:
      ticker_.Stop();
      PostQuit();
      return true;
    default: return handled;
  }
}

void CDesktopWindow::Present(const CCanvas& /*screen*/) { Repaint(false); }

bool CDesktopWindow::WaitAndDispatch() { return WaitAndDispatchMessage(); }

bool CDesktopWindow::DispatchPending() { return DispatchPendingMessages(); }

}  // namespace tarnwick
