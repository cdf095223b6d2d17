#include "gui/native/window_frame.h"

#include <utility>

#include "gui/native/native_look.h"
#include "gui/native/screen.h"
#include "gui/native/window.h"
#include "platform/instance_lock.h"

namespace tarnwick {
namespace {

constexpr int ANY_BUTTON = MODIFIER_LEFT_BUTTON | MODIFIER_MIDDLE_BUTTON | MODIFIER_RIGHT_BUTTON;

// A linked list, so that nothing is left on the heap when the last window has gone.
CWindowFrame* first_frame = nullptr;

bool TakesInput(const CWindow* window) {
  for (; window; window = window->Parent()) {
    if (!window->IsEnabled() || !window->IsShown()) return false;
  }
  return true;
}

Point ToClient(const CWindow* window, Point point) {
  for (; window->Parent(); window = window->Parent()) point = point - window->Bounds().TopLeft();
  return point;
}

}  // namespace

ObjectRef<CWindowFrame> CWindowFrame::Open(CWindow& root) {
  const int style = root.GetClassParams().style;
  auto frame = MakeRef<CWindowFrame>(root);
  if (!frame->native_.Open(root.Bounds(), style & WINDOW_RESIZABLE)) return nullptr;
  frame->native_.SetTitle(root.GetText());
  const CWindow* owner = ActiveWindow();
  if (owner && (style & WINDOW_DIALOG)) frame->native_.KeepInFrontOf(Of(*owner)->native_);
  frame->focus_ = &root;
  frame->Link();
  return frame;
}

CWindowFrame* CWindowFrame::Of(const CWindow& window) { return window.frame_.Get(); }

CRefArray<CWindowFrame> CWindowFrame::All() {
  CRefArray<CWindowFrame> frames;
  for (CWindowFrame* frame = first_frame; frame; frame = frame->next_) frames.Append(frame);
  return frames;
}

void CWindowFrame::Link() { next_ = std::exchange(first_frame, this); }

void CWindowFrame::Unlink() {
  CWindowFrame** link = &first_frame;
  while (*link != this) link = &(*link)->next_;
  *link = next_;
}

void CWindowFrame::Forget(const CWindow& window) {
  if (focus_ == &window) focus_ = window.Parent();
  if (capture_ == &window) capture_ = nullptr;
  if (pressed_ == &window) pressed_ = nullptr;
  if (root_ != &window) return Invalidate(true);
  root_ = nullptr;
  Unlink();
  native_.Close();
  SetPointerCursor(OsCursor::ARROW);
}

void CWindowFrame::Activate() {
  Unlink();
  Link();
  native_.Raise();
}

void CWindowFrame::RaiseIfRequested() {
  if (!root_ || !instance_lock_ || !instance_lock_->TakeActivationRequest()) return;
  CWindow* dialog = root_->IsEnabled() ? nullptr : ActiveWindow();
  root_->BringToFront();
  if (dialog) dialog->BringToFront();
}

void CWindowFrame::SetFocus(CWindow& window) {
  if (focus_ == &window) return;
  if (CWindow* old = std::exchange(focus_, &window)) old->SendMessage({MSG_FOCUS, 0});
  if (focus_ == &window) window.SendMessage({MSG_FOCUS, 1});
}

void CWindowFrame::Invalidate(bool erase) {
  needs_painting_ = true;
  needs_erasing_ |= erase;
}

void CWindowFrame::Update() {
  if (!root_ || !root_->IsShown() || painting_) return;
  const KeepAlive keep_frame(this);
  if (std::exchange(needs_painting_, false)) {
    const Rect& bounds = root_->Bounds();
    if (!canvas_ || canvas_->Width() != bounds.Width() || canvas_->Height() != bounds.Height()) {
      canvas_.emplace(bounds.Width(), bounds.Height());
      needs_erasing_ = true;
    }
    painting_ = true;
    PaintTree(*root_, {0, 0}, canvas_->Surface().Bounds());
    painting_ = false;
    needs_presenting_ = true;
  }
  if (root_ && std::exchange(needs_presenting_, false)) {
    const CSurface& surface = canvas_->Surface();
    native_.Present({surface.Row(0), surface.Width(), surface.Height(), surface.Stride()});
  }
}

void CWindowFrame::PaintTree(CWindow& window, Point origin, const Rect& clip) {
  canvas_->SetOrigin(origin.x, origin.y);
  canvas_->SetClipRect(clip);
  if (std::exchange(needs_erasing_, false)) canvas_->Clear(NATIVE_BACKGROUND);
  window.OnPaint(*canvas_);
  for (CWindow* child : window.children_) {
    const Rect area = child->Bounds().Moved(origin.x, origin.y);
    if (child->IsShown()) PaintTree(*child, area.TopLeft(), RectIntersection(area, clip));
  }
}

void CWindowFrame::FollowGeometry() {
  // A window behind a modal one runs none of its code, which may be what raised a fatal error.
  if (root_ && root_->IsEnabled()) root_->TakeBounds(native_.Bounds());
}

void CWindowFrame::Deliver(const OsEvent& event) {
  const KeepAlive keep_frame(this);
  const KeepAlive keep_root(root_);
  const auto message = [&](WindowMessageId id) {
    return WindowMessage{id, event.value, event.position, event.modifiers};
  };
  switch (event.kind) {
    case OsEventKind::CLOSE_REQUEST: return DeliverUpwards(root_, {MSG_CLOSE_REQUEST});
    case OsEventKind::GEOMETRY: return FollowGeometry();
    case OsEventKind::EXPOSURE:
      native_.ForgetPresented();
      needs_presenting_ = true;
      return;
    case OsEventKind::ACTIVATION: return DeliverUpwards(root_, {MSG_ACTIVATE, event.value});
    case OsEventKind::KEY_DOWN: return DeliverUpwards(focus_, message(MSG_KEY_DOWN));
    case OsEventKind::KEY_UP: return DeliverUpwards(focus_, message(MSG_KEY_UP));
    case OsEventKind::CHARACTER: return DeliverUpwards(focus_, message(MSG_CHAR));
    case OsEventKind::WHEEL: return DeliverUpwards(WindowAt(event.position), message(MSG_WHEEL));
    case OsEventKind::MOUSE_MOVE: return DeliverMouse(message(MSG_MOUSE_MOVE));
    case OsEventKind::LEFT_DOWN: return DeliverMouse(message(MSG_LEFT_DOWN));
    case OsEventKind::LEFT_UP: return DeliverMouse(message(MSG_LEFT_UP));
    case OsEventKind::MIDDLE_DOWN: return DeliverMouse(message(MSG_MIDDLE_DOWN));
    case OsEventKind::MIDDLE_UP: return DeliverMouse(message(MSG_MIDDLE_UP));
    case OsEventKind::RIGHT_DOWN: return DeliverMouse(message(MSG_RIGHT_DOWN));
    case OsEventKind::RIGHT_UP: return DeliverMouse(message(MSG_RIGHT_UP));
  }
}

void CWindowFrame::DeliverMouse(WindowMessage message) {
  CWindow* target = capture_ ? capture_ : pressed_ ? pressed_ : WindowAt(message.position);
  pressed_ = message.modifiers & ANY_BUTTON ? target : nullptr;
  if (!TakesInput(target)) return SetPointerCursor(OsCursor::ARROW);
  SetPointerCursor(target->GetCursor());
  message.position = ToClient(target, message.position);
  target->SendMessage(message);
}

void CWindowFrame::DeliverUpwards(CWindow* window, const WindowMessage& message) {
  while (window) {
    const KeepAlive keep_window(window);
    if (TakesInput(window) && window->SendMessage(message)) return;
    window = window->Parent();
  }
}

CWindow* CWindowFrame::WindowAt(Point point) const {
  for (CWindow* window = root_;;) {
    CWindow* hit = nullptr;
    for (CWindow* child : window->children_) {
      if (child->IsShown() && PointInRect(point, child->Bounds())) hit = child;
    }
    if (!hit) return window;
    point = point - hit->Bounds().TopLeft();
    window = hit;
  }
}

}  // namespace tarnwick
