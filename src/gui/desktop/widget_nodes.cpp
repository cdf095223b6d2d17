/*
 * Implements the nodes that draw a widget's border, title bar, close box and client area and turn
 * their input into calls on the widget. Events enter through OnNodeEvent, which holds the widget
 * alive and then calls the node's HandleEvent. Resizing, dragging and the close box share a
 * pattern: a left press records state and takes the capture, moves act on that state, and a
 * release or a lost capture clears it. A click on the close box travels as EVENT_CLOSING to the
 * caption, which calls Close on the widget.
 */
#include "gui/desktop/widget_nodes.h"

#include <algorithm>

#include "gui/desktop/bevel.h"
#include "gui/desktop/desktop.h"
#include "gui/desktop/widget.h"
#include "gui/graphics/canvas.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr int CAPTION_MARGIN = 2;
constexpr int CLOSE_BOX_WIDTH = 16;
constexpr int CLOSE_BOX_HEIGHT = 14;

// For length 100 and border 4, positions 0 to 3 give -1, 96 to 99 give 1 and the rest 0. A press
// that is non-zero on both axes holds a corner.
int EdgeAt(int position, int length, int border) {
  return position < border ? -1 : position > length - 1 - border ? 1 : 0;
}

// Moves one edge of the span from `near` to `far`, as far as the limits of its length allow.
void DragEdge(int edge, int distance, int min_length, int max_length, int& near, int& far) {
  if (edge == 0) return;
  // Spans are inclusive, hence the + 1. Multiplying by the edge makes an outward drag positive: 20
  // to 59 with the near edge moved by -10 grows from 40 to 50 and becomes 10 to 59. The minimum is
  // applied last, so it wins over the maximum.
  const int length = std::max(std::min(far - near + 1 + edge * distance, max_length), min_length);
  if (edge < 0) {
    near = far - length + 1;
  } else {
    far = near + length - 1;
  }
}

// An axis without a held edge yields the far side; that is harmless, because DragEdge ignores the
// distance on such an axis.
Point DraggedCorner(const Rect& rect, Point edge) {
  return {edge.x < 0 ? rect.x0 : rect.x1, edge.y < 0 ? rect.y0 : rect.y1};
}

}  // namespace

// Needs the owner's desktop pointer, so CWidget sets it before it makes its nodes.
CWidgetNode::CWidgetNode(CWidget* owner) : owner_(owner) { owner->GetDesktop()->AddTopLevel(this); }

CWidgetNode::~CWidgetNode() { GetDesktop()->RemoveNode(this); }

void CWidgetNode::ShowIn(CDesktopNode* parent) {
  GetDesktop()->SetNodeParent(this, parent);
  GetDesktop()->SetNodeVisible(this, true);
}

void CWidgetNode::OnNodeEvent(const Event& event) {
  owner_->WhileAlive([&] {
    // Raised before the event is handled, so the widget is in front when its handlers run.
    if (event.IsButtonDown() && (owner_->GetFlags() & WIDGET_ACTIVATABLE)) owner_->Raise();
    HandleEvent(event);
  });
}

Rect CWidgetNode::ClientRect() const { return GetDesktop()->GetNodeClientRect(this); }

void CWidgetNode::Repaint() {
  GetDesktop()->DamageNode(this, false);
  GetDesktop()->FlushRepaint();
}

void CFrameNode::PaintNode(CCanvas& canvas) {
  const Rect rect = ClientRect();
  const Colour face = UiColour(COLOUR_FACE);
  const Colour black = UiColour(COLOUR_BLACK);
  switch (Owner()->GetFlags() & WIDGET_BORDER_MASK) {
    case WIDGET_BORDER_RAISED:
      // The rings lay the ground of the border and must come before the bevel, which is drawn over
      // them.
      DrawBevelRings(canvas, rect, face, face, Owner()->GetBorderWidth());
      DrawBevel(canvas, rect, {.inner = BEVEL_RAISED, .outer = BEVEL_RAISED, .outer_dark = true});
      break;
    case WIDGET_BORDER_SUNKEN:
      DrawBevel(canvas, rect, {.inner = BEVEL_SUNKEN, .outer = BEVEL_SUNKEN, .inner_dark = true});
      break;
    // Single and double borders are plain black rings; without a border the width is 0.
    default: DrawBevelRings(canvas, rect, black, black, Owner()->GetBorderWidth()); break;
  }
}

void CFrameNode::HandleEvent(const Event& event) {
  if (event.type == EVENT_CAPTURE_LOST) {
    // Ends the resize without telling the widget, which did not ask for this capture.
    resizing_.reset();
  } else if (!event.IsMouse()) {
    Owner()->SendEvent(event);
  } else if (!resizing_) {
    const bool resizable = Owner()->GetFlags() & WIDGET_RESIZABLE;
    if (event.type == EVENT_LEFT_DOWN && resizable) BeginResizing(event.Position());
  } else if (event.type == EVENT_MOUSE_MOVE) {
    ResizeTo(event.Position());
  } else if (event.type == EVENT_LEFT_UP) {
    // Cleared before the capture is given up, so an event caused by that finds no resize in
    // progress.
    resizing_.reset();
    GetDesktop()->GiveUpCapture(this);
  }
}

void CFrameNode::BeginResizing(Point pointer) {
  const Rect rect = Owner()->GetRect();
  const int border = Owner()->GetBorderWidth();
  // The pointer is relative to the frame, which moves when its near edge is dragged; adding the
  // corner gives a point in the parent's coordinates that stays comparable.
  resizing_ = {pointer + rect.TopLeft(),
               {EdgeAt(pointer.x, rect.Width(), border), EdgeAt(pointer.y, rect.Height(), border)}};
  GetDesktop()->SetCapture(this);
}

void CFrameNode::ResizeTo(Point pointer) {
  CWidget& widget = *Owner();
  // A copy, because handlers that run inside SetRect may reset resizing_.
  const auto [press, edge] = *resizing_;
  const Rect before = widget.GetRect();
  const Point distance = pointer + before.TopLeft() - press;
  const ScreenSize screen = GetDesktop()->GetScreenSize();
  Rect rect = before;
  DragEdge(edge.x, distance.x, widget.GetMinimumWidth(), screen.width, rect.x0, rect.x1);
  DragEdge(edge.y, distance.y, widget.GetMinimumHeight(), screen.height, rect.y0, rect.y1);
  widget.SetRect(rect);
  // The resize may have ended in a handler, for example by a lost capture.
  if (!resizing_) return;
  // The press advances by what the edge really moved, not by the pointer's distance. With minimum
  // width 50, a right edge at 59 of a span from 0, pressed at 58 and pulled to 38, stops at 49 and
  // the press becomes 48. The edge then stays put until the pointer is back beyond 48.
  resizing_->press = press + DraggedCorner(widget.GetRect(), edge) - DraggedCorner(before, edge);
}

void CCloseBoxNode::PaintNode(CCanvas& canvas) {
  const Rect box = ClientRect();
  DrawButtonFace(canvas, box, pressed_);
  const int shift = pressed_ ? 1 : 0;
  const Colour black = UiColour(COLOUR_BLACK);
  // In a 16 x 14 box this is the square from (4, 3) to (10, 9). Drawing its diagonals twice, one
  // pixel apart, makes the strokes thicker; a pressed box shifts them right and down by one.
  const Rect left_stroke = {box.x0 + 4, box.y0 + 3, box.x1 - 5, box.y1 - 4};
  for (const Rect& cross : {left_stroke.Moved(shift, shift), left_stroke.Moved(shift + 1, shift)}) {
    canvas.DrawLine(cross.x0, cross.y0, cross.x1, cross.y1, PEN_FULL, 0, black);
    canvas.DrawLine(cross.x0, cross.y1, cross.x1, cross.y0, PEN_FULL, 0, black);
  }
}

void CCloseBoxNode::HandleEvent(const Event& event) {
  CDesktop& desktop = *GetDesktop();
  // tracking_ lasts from the press to the release, while pressed_ follows whether the pointer is
  // over the box. The user can thus slide off and back, and a release outside closes nothing.
  if (!tracking_) {
    if (event.type != EVENT_LEFT_DOWN) return;
    tracking_ = true;
    desktop.SetCapture(this);
    SetPressed(true);
  } else if (event.type == EVENT_MOUSE_MOVE) {
    SetPressed(PointInRect(event.Position(), ClientRect()));
  } else if (event.type == EVENT_LEFT_UP || event.type == EVENT_CAPTURE_LOST) {
    tracking_ = false;
    desktop.GiveUpCapture(this);
    SetPressed(false);
    if (event.IsMouse() && PointInRect(event.Position(), ClientRect())) {
      // The parent node is the caption, whose HandleEvent closes the widget. This comes last,
      // after the box has returned to its resting state.
      desktop.SendNodeEvent(desktop.ParentNode(this), EVENT_CLOSING);
    }
  }
}

void CCloseBoxNode::SetPressed(bool pressed) {
  // Moves arrive often while tracking; only a real change is worth an immediate repaint.
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  Repaint();
}

CCaptionNode::CCaptionNode(CWidget* owner) : CWidgetNode(owner) {
  if (!(owner->GetFlags() & WIDGET_CLOSE_BUTTON)) return;
  // The box gets its place later, when the caption handles EVENT_GEOMETRY_CHANGED.
  close_box_ = MakeRef<CCloseBoxNode>(owner);
  close_box_->ShowIn(this);
}

void CCaptionNode::SetText(const String& text) {
  text_ = text;
  Repaint();
}

void CCaptionNode::PaintNode(CCanvas& canvas) {
  const Rect bar = ClientRect();
  canvas.FillRect(bar, UiColour(COLOUR_TITLE));
  DrawUiText(canvas, UI_FONT_BOLD, text_, CAPTION_MARGIN, CAPTION_MARGIN, UiColour(COLOUR_WHITE));
  // Painted over the title colour, as a line along the bottom row.
  canvas.FillRectLTRB(bar.x0, bar.y1, bar.x1, bar.y1, UiColour(COLOUR_BACKGROUND));
}

void CCaptionNode::HandleEvent(const Event& event) {
  if (event.type == EVENT_CLOSING) {
    Owner()->Close();
  } else if (event.type == EVENT_CAPTURE_LOST) {
    press_.reset();
  } else if (event.type == EVENT_GEOMETRY_CHANGED && close_box_) {
    // Keeps the box at the right end when the width changes: in a bar of 92 pixels it starts at 74
    // and leaves a margin of 2.
    const int x = ClientRect().Width() - CLOSE_BOX_WIDTH - CAPTION_MARGIN;
    GetDesktop()->SetNodeGeometry(close_box_.Get(), nullptr, x, CAPTION_MARGIN, CLOSE_BOX_WIDTH,
                                  CLOSE_BOX_HEIGHT, GEOMETRY_MOVED | GEOMETRY_RESIZED);
  } else if (event.IsMouse() && (Owner()->GetFlags() & WIDGET_ACTIVATABLE)) {
    Drag(event);
  }
}

void CCaptionNode::Drag(const Event& event) {
  CDesktop& desktop = *GetDesktop();
  if (!press_) {
    if (event.type != EVENT_LEFT_DOWN) return;
    press_ = event.Position();
    desktop.SetCapture(this);
  } else if (event.type == EVENT_MOUSE_MOVE) {
    // Positions are relative to the caption, which moves along, so press_ stays fixed. With the
    // widget at (100, 100), a press at (10, 5) and a move to (13, 5) give (103, 100).
    const Point corner = Owner()->GetRect().TopLeft() + event.Position() - *press_;
    // Goes straight to the desktop, without AdjustRect or OnLayout. With GEOMETRY_MOVED alone, the
    // zero size is not applied.
    desktop.SetNodeGeometry(Owner()->FrameNode(), nullptr, corner.x, corner.y, 0, 0,
                            GEOMETRY_MOVED);
  } else if (event.type == EVENT_LEFT_UP) {
    press_.reset();
    desktop.GiveUpCapture(this);
  }
}

void CClientNode::PaintNode(CCanvas& canvas) { Owner()->Paint(canvas); }

void CClientNode::HandleEvent(const Event& event) {
  // Relies on the order of the event types: those outside this range are dropped here. Events
  // about the widget as a whole reach it through CFrameNode instead.
  if (event.type >= EVENT_LEFT_DOWN && event.type <= EVENT_CAPTURE_LOST) Owner()->SendEvent(event);
}

}  // namespace tarnwick
