#pragma once

#include "foundation/containers/array.h"
#include "foundation/core/geometry.h"
#include "foundation/core/object.h"
#include "gui/desktop/capture_stack.h"
#include "gui/desktop/damage_list.h"
#include "gui/desktop/desktop_host.h"
#include "gui/desktop/desktop_node.h"
#include "gui/desktop/event.h"
#include "gui/desktop/timer_list.h"

namespace tarnwick {

// The window manager: a tree of stacked rectangles, painted into one screen image where they are
// damaged, with the routing of input, the focus, the mouse capture and the timers. Widgets reach
// it through CWidget; it must outlive them, and its host must outlive it.
//
// Every change of visibility, enabling or geometry repaints at once unless the repaint lock is
// held. Events are sent synchronously, and their handlers may destroy any node or run a modal loop.
class CDesktop : public CObject {
 public:
  explicit CDesktop(CDesktopHost* host);
  CDesktop(const CDesktop&) = delete;
  CDesktop& operator=(const CDesktop&) = delete;

  // --- The node tree (desktop.cpp)

  // Behind all other top-level nodes.
  void AddTopLevel(CDesktopNode* node);
  // The node loses focus, capture and timers without an event; its children stay with it. What it
  // covered is repainted only by the next flush, at the latest when the current event has been
  // handled: the widgets around a dying node may be half destroyed themselves.
  void RemoveNode(CDesktopNode* node);
  // Applies the parts that `changes` (GeometryChange bits) names. `reference` is the sibling to
  // stack against, or the new parent (null for the top level).
  void SetNodeGeometry(CDesktopNode* node, CDesktopNode* reference, int x, int y, int width,
                       int height, int changes);
  // As the front-most child.
  void SetNodeParent(CDesktopNode* node, CDesktopNode* parent);
  void RaiseNode(CDesktopNode* node);
  void SetNodeVisible(CDesktopNode* node, bool visible);
  void SetNodeEnabled(CDesktopNode* node, bool enabled);
  bool IsNodeVisible(const CDesktopNode* node) const { return node->visible_; }
  bool IsNodeEnabled(const CDesktopNode* node) const { return node->enabled_; }
  // Visible and enabled, with all its ancestors.
  bool IsNodeUsable(const CDesktopNode* node) const;

  // Children run from the front to the back; those of null are the top-level nodes.
  CDesktopNode* FirstChild(const CDesktopNode* node) const;
  CDesktopNode* LastChild(const CDesktopNode* node) const;
  CDesktopNode* NextSibling(const CDesktopNode* node) const { return node->behind_; }
  CDesktopNode* ParentNode(const CDesktopNode* node) const { return node->parent_; }
  // The active top-level node, or null.
  CDesktopNode* FrontMostVisible() const;

  Rect GetNodeRect(const CDesktopNode* node) const { return node->rect_; }
  Rect GetNodeClientRect(const CDesktopNode* node) const;
  Rect NodeScreenRect(const CDesktopNode* node) const;
  Point NodeToScreen(const CDesktopNode* node, Point point) const;
  Point ScreenToNode(const CDesktopNode* node, Point point) const;

  // --- Damage and painting (desktop_paint.cpp)

  // The part of the screen rectangle where the node or its children show; all of it for null.
  void Damage(const CDesktopNode* node, const Rect& rect);
  void DamageNode(const CDesktopNode* node, bool include_children);
  // Paints each damaged node once and presents the screen, unless the lock is held.
  void FlushRepaint();
  void LockRepaint() { ++lock_count_; }
  // The last unlock flushes, or with `flush` false leaves that to whoever flushes next.
  void UnlockRepaint(bool flush = true);
  const CCanvas& GetScreenCanvas() const { return *screen_; }
  ScreenSize GetScreenSize() const { return host_->GetScreenSize(); }
  Rect GetScreenRect() const;
  void Present() { host_->Present(*screen_); }
  // Follows the host's size, then sends EVENT_REPAINT_ALL to every top-level node.
  void RepaintAll();
  void AdaptToScreenSize();

  // --- Input, focus, capture and timers (desktop_events.cpp)

  // Routes mouse events (in screen coordinates), keys, wheel, blink and EVENT_REPAINT_ALL. Input
  // for a disabled or hidden node is dropped.
  void Dispatch(const Event& event, bool ignore_capture = false);
  void SendNodeEvent(CDesktopNode* node, const Event& event) { node->OnNodeEvent(event); }
  // Who gets mouse input at this screen point; null over a disabled node or none.
  CDesktopNode* HitTest(Point point, bool ignore_capture) const;
  // What the close box of the host window does: CWidget::RequestClose of the active widget.
  void CloseFrontMost();

  void SetFocus(CDesktopNode* node);
  CDesktopNode* FocusNode() const { return focus_; }

  void SetCapture(CDesktopNode* node);
  // The capture goes back to the last holder that reclaimed it.
  void ReleaseCapture();
  // The node neither holds the capture afterwards nor waits for it.
  void GiveUpCapture(CDesktopNode* node);
  CDesktopNode* CaptureNode() const { return capture_; }

  void OnTimerTick();
  void AddTimer(CDesktopNode* node, int milliseconds);
  void RemoveTimer(CDesktopNode* node);
  // Null stands for the blink timer.
  void RestartTimer(CDesktopNode* node) { timers_.Restart(node); }

  void HostControl(HostProperty property, HostData& data) { host_->Control(property, data); }
  // One round of a modal loop; false when the program is quitting.
  bool WaitAndDispatch();
  // Keeps the screen alive during long work; false when the program is quitting.
  bool DispatchPending();

 private:
  using Children = CDesktopNode::Children;

  Children& ChildrenOf(CDesktopNode* parent) { return parent ? parent->children_ : top_level_; }
  void Link(CDesktopNode* node, CDesktopNode* parent, CDesktopNode* behind);
  void Unlink(CDesktopNode* node);
  bool Restack(CDesktopNode* node, CDesktopNode* reference, int stacking);
  // Whether a node that a handler may have destroyed is still below `root`; it is not followed.
  bool IsInTree(const CDesktopNode* node, const CDesktopNode* root = nullptr) const;
  void AnnounceActiveNode();
  // Catches up on what removed nodes left undone.
  void Settle();

  void DamageVisiblePart(const CDesktopNode* node, const Rect& rect, bool include_children);
  void DistributeDamage(CDesktopNode* node, CRectArray pieces);
  void PaintQueuedNode(CDesktopNode* node);

  CDesktopHost* host_;
  ObjectRef<CCanvas> screen_;
  ObjectRef<CCanvas> paint_canvas_;
  CVector<CDesktopNode*> paint_set_;
  CRectArray background_;  // damaged, and covered by no node
  CDamageList damage_;
  int lock_count_ = 0;
  CTimerList timers_;
  CCaptureStack capture_stack_;
  CDesktopNode* capture_ = nullptr;
  CDesktopNode* focus_ = nullptr;
  CDesktopNode* active_ = nullptr;  // the last to get EVENT_ACTIVATED
  Children top_level_;
};

}  // namespace tarnwick
