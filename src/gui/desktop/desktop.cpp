// The desktop's node tree.
#include "gui/desktop/desktop.h"

#include <utility>

#include "gui/graphics/canvas.h"

namespace tarnwick {

CDesktop::CDesktop(CDesktopHost* host) : host_(host) {
  const ScreenSize size = GetScreenSize();
  screen_ = MakeRef<CCanvas>(size.width, size.height);
  paint_canvas_ = MakeRef<CCanvas>(size.width, size.height);
  paint_canvas_->ClearWhite();
  screen_->ClearWhite();
  Present();
  host_->SetTickPeriod(timers_.Period());
}

void CDesktop::AddTopLevel(CDesktopNode* node) {
  node->desktop_ = this;
  Link(node, nullptr, nullptr);
}

void CDesktop::RemoveNode(CDesktopNode* node) {
  GiveUpCapture(node);
  if (timers_.RemoveAll(node)) host_->SetTickPeriod(timers_.Period());
  if (focus_ == node) focus_ = nullptr;
  if (active_ == node) active_ = nullptr;
  if (const int queued = paint_set_.IndexOf(node); queued >= 0) paint_set_.RemoveAt(queued);
  DamageNode(node, true);
  Unlink(node);
  node->visible_ = false;
  node->desktop_ = nullptr;
}

void CDesktop::Link(CDesktopNode* node, CDesktopNode* parent, CDesktopNode* behind) {
  Children& siblings = ChildrenOf(parent);
  CDesktopNode*& link_from_behind = behind ? behind->in_front_ : siblings.back;
  node->parent_ = parent;
  node->behind_ = behind;
  node->in_front_ = std::exchange(link_from_behind, node);
  (node->in_front_ ? node->in_front_->behind_ : siblings.front) = node;
}

void CDesktop::Unlink(CDesktopNode* node) {
  Children& siblings = ChildrenOf(node->parent_);
  (node->in_front_ ? node->in_front_->behind_ : siblings.front) = node->behind_;
  (node->behind_ ? node->behind_->in_front_ : siblings.back) = node->in_front_;
  node->in_front_ = node->behind_ = node->parent_ = nullptr;
}

bool CDesktop::Restack(CDesktopNode* node, CDesktopNode* reference, int stacking) {
  if (stacking == 0 || reference == node) return false;
  const bool reparenting = stacking == GEOMETRY_PARENT;
  CDesktopNode* parent = reparenting ? reference : reference->parent_;
  CDesktopNode* behind = reparenting                   ? FirstChild(parent)
                         : stacking == GEOMETRY_BEHIND ? reference->behind_
                                                       : reference;
  if (parent == node->parent_ && (reparenting || behind == node || behind == node->behind_)) {
    return false;
  }
  Unlink(node);
  Link(node, parent, behind);
  return true;
}

void CDesktop::SetNodeGeometry(CDesktopNode* node, CDesktopNode* reference, int x, int y, int width,
                               int height, int changes) {
  const CDesktopNode* old_parent = node->parent_;
  const Rect old_screen_rect = NodeScreenRect(node);
  const int stacking = changes & GEOMETRY_STACKING_MASK;
  int changed = Restack(node, reference, stacking) ? stacking : 0;

  Rect& rect = node->rect_;
  if ((changes & GEOMETRY_MOVED) && rect.TopLeft() != Point{x, y}) {
    rect = Rect::FromSize(x, y, rect.Width(), rect.Height());
    changed |= GEOMETRY_MOVED;
  }
  if ((changes & GEOMETRY_RESIZED) && (rect.Width() != width || rect.Height() != height)) {
    rect = Rect::FromSize(rect.x0, rect.y0, width, height);
    changed |= GEOMETRY_RESIZED;
  }
  if (changed == 0) return;

  const bool may_activate = node->visible_ && (!old_parent || !node->parent_);
  if (node->visible_) {
    Damage(old_parent, old_screen_rect);
    DamageNode(node, true);
    FlushRepaint();
  }
  SendNodeEvent(node, {EVENT_GEOMETRY_CHANGED, changed});
  if (may_activate) AnnounceActiveNode();
}

void CDesktop::SetNodeParent(CDesktopNode* node, CDesktopNode* parent) {
  SetNodeGeometry(node, parent, 0, 0, 0, 0, GEOMETRY_PARENT);
}

void CDesktop::RaiseNode(CDesktopNode* node) {
  SetNodeGeometry(node, FirstChild(node->parent_), 0, 0, 0, 0, GEOMETRY_IN_FRONT);
}

void CDesktop::SetNodeVisible(CDesktopNode* node, bool visible) {
  if (node->visible_ == visible) return;
  const bool top_level = !node->parent_;
  node->visible_ = visible;
  Damage(visible ? node : node->parent_, NodeScreenRect(node));
  FlushRepaint();
  SendNodeEvent(node, EVENT_VISIBILITY_CHANGED);
  if (top_level) AnnounceActiveNode();
}

void CDesktop::SetNodeEnabled(CDesktopNode* node, bool enabled) {
  if (node->enabled_ == enabled) return;
  node->enabled_ = enabled;
  if (node->visible_) {
    DamageNode(node, true);
    FlushRepaint();
  }
  SendNodeEvent(node, EVENT_ENABLED_CHANGED);
}

void CDesktop::AnnounceActiveNode() {
  CDesktopNode* front = FrontMostVisible();
  if (front == active_) return;
  // Nobody is active while the old one is told, so a handler that changes the front again makes
  // its own announcement and each node gets the two events in turn.
  if (CDesktopNode* previous = std::exchange(active_, nullptr)) {
    SendNodeEvent(previous, EVENT_DEACTIVATED);
    if (active_) return;
  }
  active_ = FrontMostVisible();
  if (active_) SendNodeEvent(active_, EVENT_ACTIVATED);
}

void CDesktop::Settle() {
  AnnounceActiveNode();
  FlushRepaint();
}

bool CDesktop::IsNodeUsable(const CDesktopNode* node) const {
  for (; node; node = node->parent_) {
    if (!node->visible_ || !node->enabled_) return false;
  }
  return true;
}

bool CDesktop::IsInTree(const CDesktopNode* node, const CDesktopNode* root) const {
  for (const CDesktopNode* child = FirstChild(root); child; child = child->behind_) {
    if (child == node || IsInTree(node, child)) return true;
  }
  return false;
}

CDesktopNode* CDesktop::FirstChild(const CDesktopNode* node) const {
  return (node ? node->children_ : top_level_).front;
}

CDesktopNode* CDesktop::LastChild(const CDesktopNode* node) const {
  return (node ? node->children_ : top_level_).back;
}

CDesktopNode* CDesktop::FrontMostVisible() const {
  CDesktopNode* node = top_level_.front;
  while (node && !node->visible_) node = node->behind_;
  return node;
}

Rect CDesktop::GetNodeClientRect(const CDesktopNode* node) const {
  return Rect::FromSize(0, 0, node->rect_.Width(), node->rect_.Height());
}

Rect CDesktop::NodeScreenRect(const CDesktopNode* node) const {
  const Point origin = NodeToScreen(node->parent_, {0, 0});
  return node->rect_.Moved(origin.x, origin.y);
}

Point CDesktop::NodeToScreen(const CDesktopNode* node, Point point) const {
  for (; node; node = node->parent_) point = point + node->rect_.TopLeft();
  return point;
}

Point CDesktop::ScreenToNode(const CDesktopNode* node, Point point) const {
  return point - NodeToScreen(node, {0, 0});
}

}  // namespace tarnwick
