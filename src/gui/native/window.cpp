#include "gui/native/window.h"

#include <algorithm>

#include "gui/native/window_frame.h"

namespace tarnwick {
namespace {

void ForEachTopLevelWindow(const CWindow* except, void (*action)(CWindow&)) {
  for (const ObjectRef<CWindowFrame>& frame : CWindowFrame::All()) {
    if (frame->Root() && frame->Root() != except) action(*frame->Root());
  }
}

}  // namespace

CWindow::CWindow() = default;

CWindow::~CWindow() { Destroy(); }

bool CWindow::HandleMessage(const WindowMessage& message) {
  if (message.id == MSG_ACTIVATE && message.value != 0) Update();
  return message.id == MSG_PROBE;
}

bool CWindow::SendMessage(const WindowMessage& message) {
  const KeepAlive keep(this);
  if (!frame_) return false;
  if (HandleMessage(message)) return true;
  if (message.id == MSG_CLOSE_REQUEST) return SendMessage({MSG_CLOSE_WINDOW});
  if (message.id != MSG_CLOSE_WINDOW) return false;
  Destroy();
  return true;
}

void CWindow::Create(CWindow* parent) {
  if (frame_) return DebugTrap();
  frame_ = parent ? parent->frame_ : CWindowFrame::Open(*this);
  if (!frame_) return;
  parent_ = parent;
  if (parent) parent->children_.Append(this);
  shown_ = parent != nullptr;
  enabled_ = true;
  modal_disablings_ = 0;
  Invalidate(true);
  OnCreate();
  created_ = static_cast<bool>(frame_);
  if (created_) OnGeometryChanged();
}

void CWindow::Destroy() {
  if (!frame_) return;
  const KeepAlive keep(this);
  while (!children_.IsEmpty()) children_.Last()->Destroy();
  Detach();
  HandleMessage({MSG_DESTROY});
}

void CWindow::Detach() {
  frame_->Forget(*this);
  frame_ = nullptr;
  if (parent_) parent_->children_.RemoveAt(parent_->children_.IndexOf(this));
  parent_ = nullptr;
  created_ = shown_ = false;
}

Rect CWindow::GetClientRect() const { return {0, 0, bounds_.Width() - 1, bounds_.Height() - 1}; }

void CWindow::SetPosition(int x, int y, int width, int height) {
  const Rect bounds = Rect::FromSize(x, y, std::max(width, 1), std::max(height, 1));
  if (bounds == bounds_) return;
  if (IsTopLevel()) frame_->Native().SetBounds(bounds);
  TakeBounds(bounds);
}

void CWindow::SetBounds(const Rect& bounds) {
  SetPosition(bounds.x0, bounds.y0, bounds.Width(), bounds.Height());
}

void CWindow::TakeBounds(const Rect& bounds) {
  if (bounds == bounds_) return;
  const KeepAlive keep(this);
  bounds_ = bounds;
  Invalidate(true);
  SendMessage({MSG_POSITION_CHANGED});
  if (created_) OnGeometryChanged();
}

void CWindow::SetVisible(bool show) {
  if (!frame_ || show == shown_) return;
  shown_ = show;
  if (IsTopLevel()) frame_->Native().SetVisible(show);
  Invalidate(true);
}

void CWindow::ShowAndNotify(bool show) {
  if (!frame_ || show == shown_) return;
  const KeepAlive keep(this);
  SetVisible(show);
  if (show && IsTopLevel()) BringToFront();
  SendMessage({MSG_VISIBILITY_CHANGED});
  if (parent_) parent_->SendMessage({.id = MSG_VISIBILITY_CHANGED, .sender = this});
}

void CWindow::BringToFront() {
  if (frame_ && frame_->Root()->shown_) frame_->Activate();
}

void CWindow::SetText(const String& text) {
  text_ = text;
  if (IsTopLevel()) frame_->Native().SetTitle(text);
  if (parent_) Invalidate(true);
  OnTextChanged();
}

void CWindow::SetIcon(const CCanvas& image, std::optional<Colour> transparent) {
  if (!IsTopLevel()) return;
  const CSurface& surface = image.Surface();
  frame_->Native().SetIcon({surface.Row(0), surface.Width(), surface.Height(), surface.Stride()},
                           transparent);
}

void CWindow::SetEnabled(bool enabled) {
  if (!frame_ || enabled == enabled_) return;
  const KeepAlive keep(this);
  enabled_ = enabled;
  if (parent_) Invalidate(true);
  SendMessage({MSG_ENABLE, enabled});
  if (IsTopLevel()) frame_->FollowGeometry();
}

void CWindow::SetFocus() {
  if (!frame_) return;
  if (!children_.IsEmpty() || parent_) Invalidate(true);
  ObjectRef(frame_)->SetFocus(*this);
}

bool CWindow::HasFocus() const { return frame_ && frame_->Focus() == this; }

void CWindow::FocusNextChild(bool backwards) {
  const int count = children_.Count();
  if (count == 0) return;
  const int focused = children_.IndexOf(frame_->Focus());
  const int start = focused < 0 && backwards ? 0 : focused;
  for (int i = 1; i <= count; ++i) {
    CWindow& child = *children_[(start + (backwards ? count - i : i)) % count];
    if (child.shown_ && child.enabled_ && (child.GetClassParams().style & WINDOW_TAB_STOP)) {
      return child.SetFocus();
    }
  }
}

void CWindow::SetCapture() {
  if (frame_) frame_->SetCapture(this);
}

void CWindow::ReleaseCapture() {
  if (frame_) frame_->SetCapture(nullptr);
}

void CWindow::Invalidate(bool erase) {
  if (frame_) frame_->Invalidate(erase);
}

void CWindow::Update() {
  if (frame_) frame_->Update();
}

void CWindow::Repaint(bool erase) {
  Invalidate(erase);
  Update();
}

void DisableWindowForModal(CWindow& window) {
  if (window.modal_disablings_++ > 0) return;
  window.enabled_before_modal_ = window.enabled_;
  window.SetEnabled(false);
}

void RestoreWindowAfterModal(CWindow& window) {
  if (window.modal_disablings_ == 0 || --window.modal_disablings_ > 0) return;
  window.SetEnabled(window.enabled_before_modal_);
}

void DisableAllNativeForms(const CWindow* except) {
  ForEachTopLevelWindow(except, DisableWindowForModal);
}

void RestoreAllNativeForms(const CWindow* except) {
  ForEachTopLevelWindow(except, RestoreWindowAfterModal);
}

CWindow* ActiveWindow() {
  for (const ObjectRef<CWindowFrame>& frame : CWindowFrame::All()) {
    if (frame->Root()->IsShown()) return frame->Root();
  }
  return nullptr;
}

}  // namespace tarnwick
