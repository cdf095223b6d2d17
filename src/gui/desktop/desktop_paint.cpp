// The desktop's damage and repainting.
#include <utility>

#include "gui/desktop/desktop.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

Rect CDesktop::GetScreenRect() const {
  const ScreenSize size = GetScreenSize();
  return Rect::FromSize(0, 0, size.width, size.height);
}

void CDesktop::Damage(const CDesktopNode* node, const Rect& rect) {
  DamageVisiblePart(node, rect, true);
}

void CDesktop::DamageNode(const CDesktopNode* node, bool include_children) {
  DamageVisiblePart(node, NodeScreenRect(node), include_children);
}

void CDesktop::DamageVisiblePart(const CDesktopNode* node, const Rect& rect,
                                 bool include_children) {
  Rect shown = RectIntersection(rect, GetScreenRect());
  for (const CDesktopNode* level = node; level; level = level->parent_) {
    if (!level->visible_) return;
    shown = RectIntersection(shown, NodeScreenRect(level));
  }
  if (shown.IsEmpty()) return;

  CRectArray pieces = {shown};
  const auto take_out = [&](const CDesktopNode* cover) {
    if (cover->visible_) CutPieces(pieces, NodeScreenRect(cover));
  };
  for (const CDesktopNode* level = node; level; level = level->parent_) {
    for (const CDesktopNode* cover = level->in_front_; cover; cover = cover->in_front_) {
      take_out(cover);
    }
  }
  if (!include_children) {
    for (const CDesktopNode* child = FirstChild(node); child; child = child->behind_) {
      take_out(child);
    }
  }
  for (const Rect& piece : pieces) damage_.Add(piece);
}

void CDesktop::UnlockRepaint(bool flush) {
  TW_ASSERT(lock_count_ > 0);
  --lock_count_;
  if (flush) FlushRepaint();
}

void CDesktop::FlushRepaint() {
  if (lock_count_ > 0 || damage_.IsEmpty()) return;
  DistributeDamage(nullptr, CRectArray(damage_.Entries()));
  damage_.Clear();

  // There is one paint canvas, so what a node damages while it paints waits for the next flush.
  LockRepaint();
  while (!paint_set_.IsEmpty()) PaintQueuedNode(paint_set_.TakeLast());
  UnlockRepaint(false);

  while (!background_.IsEmpty()) screen_->FillRect(background_.TakeLast(), RGB565_WHITE);
  Present();
}

void CDesktop::DistributeDamage(CDesktopNode* node, CRectArray pieces) {
  for (CDesktopNode* child = FirstChild(node); child && !pieces.IsEmpty(); child = child->behind_) {
    if (child->visible_) DistributeDamage(child, CutPieces(pieces, NodeScreenRect(child)));
  }
  if (pieces.IsEmpty()) return;
  (node ? node->pending_clips_ : background_) = std::move(pieces);
  if (node) paint_set_.Append(node);
}

void CDesktop::PaintQueuedNode(CDesktopNode* node) {
  const CRectArray clips = std::move(node->pending_clips_);
  const Rect rect = NodeScreenRect(node);
  const ObjectRef<CCanvas> canvas = paint_canvas_;
  canvas->SetClipRect(rect);
  canvas->SetOrigin(rect.x0, rect.y0);
  node->PaintNode(*canvas);
  canvas->SetOrigin(0, 0);
  for (const Rect& clip : clips) {
    canvas->CopyRect(clip.x0, clip.y0, clip.Width(), clip.Height(), *screen_, clip.x0, clip.y0);
  }
}

void CDesktop::RepaintAll() {
  LockRepaint();
  AdaptToScreenSize();
  // The handlers may restack or destroy nodes.
  CVector<CDesktopNode*> nodes;
  for (CDesktopNode* node = top_level_.front; node; node = node->behind_) nodes.Append(node);
  for (CDesktopNode* node : nodes) {
    if (IsInTree(node)) SendNodeEvent(node, EVENT_REPAINT_ALL);
  }
  UnlockRepaint();
}

void CDesktop::AdaptToScreenSize() {
  const Rect bounds = GetScreenRect();
  const Rect old_bounds = screen_->Surface().Bounds();
  if (bounds == old_bounds) return;

  const auto screen = MakeRef<CCanvas>(bounds.Width(), bounds.Height());
  screen->ClearWhite();
  screen_->CopyTo(*screen);
  screen_ = screen;
  paint_canvas_ = MakeRef<CCanvas>(bounds.Width(), bounds.Height());

  damage_.ClipTo(bounds);
  CRectArray gained = {bounds};
  CutPieces(gained, old_bounds);
  for (const Rect& strip : gained) Damage(nullptr, strip);
  FlushRepaint();
}

}  // namespace tarnwick
