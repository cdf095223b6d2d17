// The desktop's routing of input, with the focus, the capture and the timers.
#include <utility>

#include "gui/desktop/desktop.h"
#include "gui/desktop/widget.h"

namespace tarnwick {
namespace {

CWidget* OwnerOf(const CDesktopNode* node) { return node ? node->Owner() : nullptr; }

}  // namespace

void CDesktop::Dispatch(const Event& event, bool ignore_capture) {
  if (event.IsMouse()) {
    // A holder whose form was disabled or hidden may finish what it began, but starts nothing new.
    if (event.IsButtonDown() && !IsNodeUsable(capture_)) ignore_capture = true;
    if (CDesktopNode* node = HitTest(event.Position(), ignore_capture)) {
      SendNodeEvent(node, {event.type, event.Mouse().At(ScreenToNode(node, event.Position()))});
    }
  } else if (event.type >= EVENT_KEY_UP && event.type <= EVENT_BLINK) {
    // The focus stays where it was when a form is disabled for a dialog or for long work; its
    // holder then gets neither keys nor the caret's blink until it can be used again.
    if (focus_ && IsNodeUsable(focus_)) SendNodeEvent(focus_, event);
  } else if (event.type == EVENT_REPAINT_ALL) {
    RepaintAll();
  }
  Settle();
}

CDesktopNode* CDesktop::HitTest(Point point, bool ignore_capture) const {
  if (!ignore_capture && capture_ && capture_->visible_ && capture_->enabled_) return capture_;
  CDesktopNode* found = nullptr;
  for (CDesktopNode* node = top_level_.front; node;) {
    if (!node->visible_ || !PointInRect(point, node->rect_)) {
      node = node->behind_;
      continue;
    }
    if (!node->enabled_) return nullptr;
    found = node;
    point = point - node->rect_.TopLeft();
    node = node->children_.front;
  }
  return found;
}

void CDesktop::CloseFrontMost() {
  // A disabled form in front is waiting for some work to end.
  CWidget* widget = OwnerOf(FrontMostVisible());
  if (widget && widget->IsEnabled()) widget->WhileAlive([&] { widget->RequestClose(); });
  Settle();
}

void CDesktop::SetFocus(CDesktopNode* node) {
  if (node == focus_) return;
  // The focus changes first, so that the loser's handler may repaint without its caret, move the
  // focus elsewhere or destroy either node.
  CDesktopNode* previous = std::exchange(focus_, node);
  if (previous) SendNodeEvent(previous, {EVENT_FOCUS_LOST, OwnerOf(node)});
  if (!node || focus_ != node) return;
  SendNodeEvent(node, {EVENT_FOCUS_GAINED, OwnerOf(IsInTree(previous) ? previous : nullptr)});
}

void CDesktop::SetCapture(CDesktopNode* node) {
  if (!node) return ReleaseCapture();
  if (node == capture_) return;
  capture_stack_.Remove(node);
  CDesktopNode* previous = std::exchange(capture_, node);
  if (!previous) return host_->BeginCapture();

  bool reclaim = false;
  SendNodeEvent(previous, {EVENT_CAPTURE_LOST, &reclaim});
  if (reclaim && capture_ && capture_ != previous && IsInTree(previous)) {
    capture_stack_.Push(previous);
  }
}

void CDesktop::ReleaseCapture() {
  if (!capture_) return;
  capture_ = capture_stack_.Pop();
  if (!capture_) host_->EndCapture();
}

void CDesktop::GiveUpCapture(CDesktopNode* node) {
  capture_stack_.Remove(node);
  if (capture_ == node) ReleaseCapture();
}

void CDesktop::OnTimerTick() {
  timers_.Tick([this](CDesktopNode* node) {
    if (node) {
      SendNodeEvent(node, EVENT_TIMER);
    } else {
      Dispatch(EVENT_BLINK);
    }
  });
  Settle();
}

void CDesktop::AddTimer(CDesktopNode* node, int milliseconds) {
  if (timers_.Add(node, milliseconds)) host_->SetTickPeriod(timers_.Period());
}

void CDesktop::RemoveTimer(CDesktopNode* node) {
  if (timers_.Remove(node)) host_->SetTickPeriod(timers_.Period());
}

bool CDesktop::WaitAndDispatch() {
  Settle();
  return host_->WaitAndDispatch();
}

bool CDesktop::DispatchPending() {
  Settle();
  return host_->DispatchPending();
}

}  // namespace tarnwick
