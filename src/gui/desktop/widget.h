#pragma once

#include <utility>

#include "foundation/core/function_ref.h"
#include "foundation/core/geometry.h"
#include "foundation/core/object.h"
#include "foundation/core/string.h"
#include "gui/desktop/event.h"
#include "gui/desktop/ui_colour.h"
#include "gui/desktop/widget_style.h"

namespace tarnwick {

class CCanvas;
class CCaptionNode;
class CClientNode;
class CDesktop;
class CDesktopNode;
class CFrameNode;

// How CWidget::PlaceOnScreen reads a coordinate.
enum PopupAlignment : int {
  ALIGN_START_AT = -1,  // starts there, pulled back onto the screen
  ALIGN_EXACT = 0,      // starts there
  ALIGN_END_AT = 1,     // ends there, pushed back onto the screen
};

// Where a span of `length` starts when it is to start or end at a place and lie below `limit`.
// One that is too long is centred.
int FitSpanAfter(int start, int length, int limit);
int FitSpanBefore(int end, int length, int limit);

// The base of every control, form and view: a border, an optional caption, and a client area that
// holds its drawing and its children. It is born hidden, 100 x 50 pixels at (0, 0).
//
// A widget does not own its children. They are simplest as members, placed in the constructor or
// in OnLayout; those that come and go are held by an ObjectRef (see MakeChild).
//
//   class CNameDialog : public CDialog {
//    public:
//     CNameDialog() {
//       CentreInWorkArea(240, 100);
//       name_.Place(10, 10, 210, 20);
//       ok_.Place(80, 40, 75, 23);
//     }
//     void OnChildEvent(CWidget* child, const Event& event) override {
//       if (child == &ok_ && event.type == EVENT_CLICKED) Accept();
//     }
//    private:
//     CEditField name_{this, WIDGET_BORDER_SUNKEN};
//     CTextButton ok_{this};
//   };
//
// Children report their own geometry and visibility while they are being constructed, so
// OnChildEvent tests the sender and the type before it touches another member.
class CWidget : public CObject {
 public:
  // A top-level widget, behind all others.
  explicit CWidget(CDesktop* desktop, WidgetFlags flags = 0, int min_width = 1, int min_height = 1);
  // A child, in front of its siblings.
  explicit CWidget(CWidget* parent, WidgetFlags flags = 0, int min_width = 1, int min_height = 1);
  CWidget(const CWidget&) = delete;
  CWidget& operator=(const CWidget&) = delete;
  // Children that live on become hidden top-level widgets.
  ~CWidget() override;

  // --- To override

  // Corrects a requested geometry before it is applied.
  virtual void AdjustRect(int& /*x*/, int& /*y*/, int& /*width*/, int& /*height*/) {}
  // Places the children after SetGeometry changed something.
  virtual void OnLayout() {}
  // Paints every pixel of the client area, whose corner is (0, 0). The default is the background.
  virtual void Paint(CCanvas& canvas);
  // The event then goes to the parent's OnChildEvent, unless `event.propagate` is cleared.
  virtual void OnEvent(Event& /*event*/) {}
  // It goes no further unless it is handed to ForwardToParent.
  virtual void OnChildEvent(CWidget* /*child*/, const Event& /*event*/) {}
  virtual Rect GetClientRect() const;
  // Sends EVENT_CLOSING, hides the widget and sends EVENT_CLOSED.
  virtual void Close();
  // The user closed the host window while this widget was the active one. The default hides it and
  // sends EVENT_CLOSED.
  virtual void RequestClose();

  // --- Events. The widget and its ancestors stay alive while a handler runs, whatever it releases.

  // OnEvent, then with `bubble` the parent's OnChildEvent.
  void SendEvent(Event event, bool bubble = true);
  // Only the parent's OnChildEvent.
  void NotifyParent(const Event& event) { ForwardToParent(this, event); }
  void ForwardToParent(CWidget* child, const Event& event);
  void NotifyClicked() { SendEvent(EVENT_CLICKED); }
  void NotifyValueChanged() { SendEvent(EVENT_VALUE_CHANGED); }
  // Keeps this widget and its ancestors alive during an action that sends several events.
  void WhileAlive(FunctionRef<void()> action);

  // --- The tree

  CDesktop* GetDesktop() const { return desktop_; }
  CWidget* GetParent() const { return parent_; }
  // Null makes it a top-level widget. It comes in front of its new siblings.
  void SetParent(CWidget* parent);
  // A new, hidden T(this, args...).
  template <typename T, typename... Args>
  ObjectRef<T> MakeChild(Args&&... args) {
    return MakeRef<T>(this, std::forward<Args>(args)...);
  }
  CDesktopNode* FrameNode() const;
  CDesktopNode* ClientNode() const;

  // --- Geometry. The rectangle includes border and caption, in the parent's client coordinates.

  Rect GetRect() const;
  int GetWidth() const { return GetRect().Width(); }
  int GetHeight() const { return GetRect().Height(); }
  int GetBorderWidth() const { return BorderWidthOf(flags_); }
  WidgetFlags GetFlags() const { return flags_; }
  int GetMinimumWidth() const { return min_width_; }
  int GetMinimumHeight() const { return min_height_; }
  // The whole screen.
  Rect GetDesktopRect() const;
  Rect GetRectOnDesktop() const;
  Point ClientToDesktop(Point point) const;
  Rect ClientRectToDesktop(const Rect& rect) const;

  // Goes through AdjustRect and the minimum size, then calls OnLayout. Nothing when unchanged.
  void SetGeometry(int x, int y, int width, int height);
  void SetRect(const Rect& rect) { SetGeometry(rect.x0, rect.y0, rect.Width(), rect.Height()); }
  void SetRect(int left, int top, int right, int bottom) { SetRect({left, top, right, bottom}); }
  // Sets the geometry and shows the widget.
  void Place(const Rect& rect);
  void Place(int x, int y, int width, int height) { Place(Rect::FromSize(x, y, width, height)); }
  // These keep the size.
  void MoveTo(int x, int y) { SetGeometry(x, y, GetWidth(), GetHeight()); }
  void MoveLeftTo(int x) { MoveTo(x, GetRect().y0); }
  void MoveTopTo(int y) { MoveTo(GetRect().x0, y); }
  void MoveRightTo(int x) { MoveLeftTo(x - GetWidth() + 1); }
  void MoveBottomTo(int y) { MoveTopTo(y - GetHeight() + 1); }
  void PlaceOnScreen(int x, int y, PopupAlignment align_x, PopupAlignment align_y);
  // These keep the top-left corner.
  void SetSize(int width, int height) { SetGeometry(GetRect().x0, GetRect().y0, width, height); }
  void SetWidth(int width) { SetSize(width, GetHeight()); }
  void SetHeight(int height) { SetSize(GetWidth(), height); }

  // --- State

  // The widget's own flags, whatever its ancestors' are.
  bool IsVisible() const;
  bool IsEnabled() const;
  void SetVisible(bool visible);
  // A disabled widget and its children get no mouse input, keys or wheel.
  void SetEnabled(bool enabled);
  // Visible and enabled, with all its ancestors: only then can the user reach it.
  bool IsUsable() const;
  void Raise();
  // The title of a widget with WIDGET_CAPTION; controls that show a text of their own override it.
  virtual void SetCaption(const String& caption);
  virtual String GetCaption() const;

  CWidget* GetFocusWidget() const;
  bool HasFocus() const { return GetFocusWidget() == this; }
  void SetFocus() { SetFocusTo(this); }
  // Null leaves nobody with the focus.
  void SetFocusTo(CWidget* widget);

  bool HasCapture() const;
  void SetCapture();
  // Also withdraws a claim made with Event::ReclaimCapture.
  void ReleaseCapture();

  // The period of the timers that keep the main window in step with what changes behind it.
  static constexpr int UI_TICK_MILLISECONDS = 500;

  // A periodic EVENT_TIMER, until it is stopped or the widget is destroyed.
  void StartTimer(int milliseconds);
  void StopTimer();
  // The next event comes a full interval from now.
  void RestartTimer();
  void RestartBlinkTimer();

  // --- Painting

  // Damages the client area, except where children cover it.
  void Invalidate();
  // Repaints all damage of the desktop now.
  void Update();
  void Repaint();
  // In pairs; see RepaintLock.
  void LockRepaint();
  void UnlockRepaint();

 private:
  void LayoutNodes(int width, int height);
  void DetachChildren();

  CDesktop* desktop_;
  CWidget* parent_ = nullptr;
  WidgetFlags flags_;
  int min_width_;
  int min_height_;
  ObjectRef<CFrameNode> frame_;
  ObjectRef<CCaptionNode> caption_;  // null without WIDGET_CAPTION
  ObjectRef<CClientNode> client_;
};

inline int WidgetClientWidth(const CWidget& widget) { return widget.GetClientRect().Width(); }
inline int WidgetClientHeight(const CWidget& widget) { return widget.GetClientRect().Height(); }

// Gathers the changes of a scope into one repaint. Never run a modal loop under it.
class RepaintLock {
 public:
  explicit RepaintLock(const CWidget* widget);
  RepaintLock(const RepaintLock&) = delete;
  RepaintLock& operator=(const RepaintLock&) = delete;
  ~RepaintLock();

 private:
  CDesktop* desktop_;
};

}  // namespace tarnwick
