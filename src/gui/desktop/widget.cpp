/*
 * Connects a widget to the desktop nodes that stand for it: a frame that holds an optional caption
 * and a client node, with the frames of child widgets inside the client. Geometry, visibility,
 * focus and capture are kept by CDesktop, and the widget stores its parent, flags and minimum
 * size. SetGeometry corrects a request, places the frame, lays out the inner nodes and then calls
 * OnLayout. Events climb from SendEvent to the parent's OnChildEvent under WhileAlive, since a
 * handler may release the widget that sent them.
 */
#include "gui/desktop/widget.h"

#include <algorithm>

#include "gui/desktop/desktop.h"
#include "gui/desktop/widget_nodes.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {
namespace {

constexpr int INITIAL_WIDTH = 100;
constexpr int INITIAL_HEIGHT = 50;

// Half of the excess hangs over at the start: length 110 in a limit of 100 starts at -5. An exact
// fit starts at 0.
int CentredOverhang(int length, int limit) { return -((length - limit) >> 1); }

int AlignSpan(PopupAlignment alignment, int place, int length, int limit) {
  if (alignment == ALIGN_START_AT) return FitSpanAfter(place, length, limit);
  return alignment == ALIGN_END_AT ? FitSpanBefore(place, length, limit) : place;
}

void PlaceNode(CDesktopNode* node, int x, int y, int width, int height) {
  node->GetDesktop()->SetNodeGeometry(node, nullptr, x, y, width, height,
                                      GEOMETRY_MOVED | GEOMETRY_RESIZED);
}

}  // namespace

// Length 30 in a limit of 100, asked to start at 90, starts at 70. Only the far side is corrected;
// a negative start is kept.
int FitSpanAfter(int start, int length, int limit) {
  return length < limit ? std::min(start, limit - length) : CentredOverhang(length, limit);
}

// The end is inclusive: length 30 ending at 50 starts at 21. Ending at 20 it would start at -9 and
// is pushed to 0.
int FitSpanBefore(int end, int length, int limit) {
  return length < limit ? std::max(end - length + 1, 0) : CentredOverhang(length, limit);
}

// The minimum leaves at least one client pixel inside border and caption: a raised border with a
// caption needs 9 x 28. The nodes read the desktop and the flags through `this` as they are made,
// so both are set before the body runs.
CWidget::CWidget(CDesktop* desktop, WidgetFlags flags, int min_width, int min_height)
    : desktop_(desktop),
      flags_(flags),
      min_width_(std::max(min_width, 2 * BorderWidthOf(flags) + 1)),
      min_height_(std::max(min_height, CaptionHeightOf(flags) + 2 * BorderWidthOf(flags) + 1)) {
  frame_ = MakeRef<CFrameNode>(this);
  if (flags & WIDGET_CAPTION) {
    caption_ = MakeRef<CCaptionNode>(this);
    caption_->ShowIn(frame_.Get());
  }
  client_ = MakeRef<CClientNode>(this);
  client_->ShowIn(frame_.Get());
  PlaceNode(frame_.Get(), 0, 0, INITIAL_WIDTH, INITIAL_HEIGHT);
  LayoutNodes(INITIAL_WIDTH, INITIAL_HEIGHT);
}

CWidget::CWidget(CWidget* parent, WidgetFlags flags, int min_width, int min_height)
    : CWidget(parent->desktop_, flags, min_width, min_height) {
  // The parent is not told: it may itself be under construction.
  desktop_->SetNodeParent(frame_.Get(), parent->client_.Get());
  // Set last: while parent_ is null, an event raised by the move above stops at this widget.
  parent_ = parent;
}

CWidget::~CWidget() {
  // Nothing paints from here: the widget's owner may be half destroyed and still on the screen.
  desktop_->LockRepaint();
  // The children's frames must leave client_ while it still exists; the nodes themselves are
  // released after this body.
  DetachChildren();
  desktop_->UnlockRepaint(false);
}

void CWidget::DetachChildren() {
  // Each pass takes the frame out of client_, so the loop ends when the last child is gone.
  while (CDesktopNode* frame = desktop_->LastChild(client_.Get())) {
    CWidget* child = frame->Owner();
    // Cleared before hiding, so that WhileAlive and the events of the child do not climb into this
    // widget, which is being destroyed.
    child->parent_ = nullptr;
    child->WhileAlive([&] {
      child->SetVisible(false);
      desktop_->SetNodeParent(frame, nullptr);
    });
  }
}

void CWidget::Paint(CCanvas& canvas) {
  canvas.FillRect(GetClientRect(), UiColour(COLOUR_BACKGROUND));
}

Rect CWidget::GetClientRect() const { return desktop_->GetNodeClientRect(client_.Get()); }

void CWidget::Close() {
  // One guard spans all three steps, because a handler of EVENT_CLOSING may drop the last
  // reference to the widget.
  WhileAlive([this] {
    SendEvent(EVENT_CLOSING);
    SetVisible(false);
    SendEvent(EVENT_CLOSED);
  });
}

void CWidget::RequestClose() {
  SetVisible(false);
  SendEvent(EVENT_CLOSED);
}

void CWidget::SendEvent(Event event, bool bubble) {
  WhileAlive([&] {
    // The event is a copy of the caller's, and a flag cleared by an earlier handler does not carry
    // over. parent_ is read after OnEvent, so a handler that moves the widget sends the event to
    // the new parent.
    event.propagate = true;
    OnEvent(event);
    if (bubble && event.propagate && parent_) parent_->OnChildEvent(this, event);
  });
}

void CWidget::ForwardToParent(CWidget* child, const Event& event) {
  if (parent_) WhileAlive([&] { parent_->OnChildEvent(child, event); });
}

// A child that is a member has no count of its own: it lives as long as its ancestors do.
void CWidget::WhileAlive(FunctionRef<void()> action) {
  // Each level holds itself on the stack and climbs, so the action runs once, at the root, with
  // the whole chain held. For a child C in B in A, the holds are taken C, B, A and released A, B,
  // C.
  const KeepAlive alive(this);
  if (parent_) {
    parent_->WhileAlive(action);
  } else {
    action();
  }
}

void CWidget::SetParent(CWidget* parent) {
  if (parent == parent_) return;
  // Set before the node moves, so an event raised by the move already goes to the new parent.
  parent_ = parent;
  desktop_->SetNodeParent(frame_.Get(), parent ? parent->client_.Get() : nullptr);
}

CDesktopNode* CWidget::FrameNode() const { return frame_.Get(); }
CDesktopNode* CWidget::ClientNode() const { return client_.Get(); }

Rect CWidget::GetRect() const { return desktop_->GetNodeRect(frame_.Get()); }
Rect CWidget::GetDesktopRect() const { return desktop_->GetScreenRect(); }
Rect CWidget::GetRectOnDesktop() const { return desktop_->NodeScreenRect(frame_.Get()); }

Point CWidget::ClientToDesktop(Point point) const {
  return desktop_->NodeToScreen(client_.Get(), point);
}

Rect CWidget::ClientRectToDesktop(const Rect& rect) const {
  const Point origin = ClientToDesktop({0, 0});
  return rect.Moved(origin.x, origin.y);
}

void CWidget::SetGeometry(int x, int y, int width, int height) {
  if (Rect::FromSize(x, y, width, height) == GetRect()) return;
  AdjustRect(x, y, width, height);
  // AdjustRect may have turned the request back into the present geometry.
  if (Rect::FromSize(x, y, width, height) == GetRect()) return;

  // Outlives the WhileAlive below, so it is released when the widget may already be gone.
  const RepaintLock lock(this);
  WhileAlive([&] {
    // The minimum comes after AdjustRect, so an override cannot go below it.
    PlaceNode(frame_.Get(), x, y, std::max(width, min_width_), std::max(height, min_height_));
    // Read back, because a handler of the change may have changed it again.
    LayoutNodes(GetWidth(), GetHeight());
    OnLayout();
  });
}

// Positions are relative to the frame. At 100 x 50 with a raised border and a caption, the caption
// is 92 x 19 at (4, 4) and the client 92 x 23 at (4, 23).
void CWidget::LayoutNodes(int width, int height) {
  const int border = GetBorderWidth();
  const int caption_height = CaptionHeightOf(flags_);
  const int inner_width = width - 2 * border;
  if (caption_) PlaceNode(caption_.Get(), border, border, inner_width, caption_height);
  PlaceNode(client_.Get(), border, border + caption_height, inner_width,
            height - 2 * border - caption_height);
}

void CWidget::Place(const Rect& rect) {
  // Geometry first, so that the widget does not appear at its old place.
  SetRect(rect);
  SetVisible(true);
}

void CWidget::PlaceOnScreen(int x, int y, PopupAlignment align_x, PopupAlignment align_y) {
  const ScreenSize screen = desktop_->GetScreenSize();
  MoveTo(AlignSpan(align_x, x, GetWidth(), screen.width),
         AlignSpan(align_y, y, GetHeight(), screen.height));
}

bool CWidget::IsVisible() const { return desktop_->IsNodeVisible(frame_.Get()); }
bool CWidget::IsEnabled() const { return desktop_->IsNodeEnabled(frame_.Get()); }
bool CWidget::IsUsable() const { return desktop_->IsNodeUsable(client_.Get()); }
void CWidget::SetVisible(bool visible) { desktop_->SetNodeVisible(frame_.Get(), visible); }
void CWidget::SetEnabled(bool enabled) { desktop_->SetNodeEnabled(frame_.Get(), enabled); }
void CWidget::Raise() { desktop_->RaiseNode(frame_.Get()); }

void CWidget::SetCaption(const String& caption) {
  if (caption_) caption_->SetText(caption);
}

String CWidget::GetCaption() const { return caption_ ? caption_->GetText() : String(); }

// SetFocusTo gives the focus to a client node, and Owner() leads back from the node to its widget.
CWidget* CWidget::GetFocusWidget() const {
  const CDesktopNode* focus = desktop_->FocusNode();
  return focus ? focus->Owner() : nullptr;
}

void CWidget::SetFocusTo(CWidget* widget) {
  desktop_->SetFocus(widget ? widget->client_.Get() : nullptr);
}

// Only the client node counts: the frame, caption and close box take the capture for their own
// dragging.
bool CWidget::HasCapture() const { return desktop_->CaptureNode() == client_.Get(); }
void CWidget::SetCapture() { desktop_->SetCapture(client_.Get()); }
void CWidget::ReleaseCapture() { desktop_->GiveUpCapture(client_.Get()); }

// The timer hangs on the frame node, whose HandleEvent passes events other than mouse input on to
// SendEvent.
void CWidget::StartTimer(int milliseconds) { desktop_->AddTimer(frame_.Get(), milliseconds); }
void CWidget::StopTimer() { desktop_->RemoveTimer(frame_.Get()); }
void CWidget::RestartTimer() { desktop_->RestartTimer(frame_.Get()); }
// The null node stands for the caret's timer.
void CWidget::RestartBlinkTimer() { desktop_->RestartTimer(nullptr); }

void CWidget::Invalidate() { desktop_->DamageNode(client_.Get(), false); }
void CWidget::Update() { desktop_->FlushRepaint(); }

void CWidget::Repaint() {
  Invalidate();
  Update();
}

void CWidget::LockRepaint() { desktop_->LockRepaint(); }
void CWidget::UnlockRepaint() { desktop_->UnlockRepaint(); }

// Keeps the desktop and not the widget, which may be destroyed before the scope ends.
RepaintLock::RepaintLock(const CWidget* widget) : desktop_(widget->GetDesktop()) {
  desktop_->LockRepaint();
}

RepaintLock::~RepaintLock() { desktop_->UnlockRepaint(); }

}  // namespace tarnwick
