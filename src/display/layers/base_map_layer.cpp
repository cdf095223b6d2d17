/*
 * Keeps a bitmap of the map somewhat larger than the view and copies the visible part from it.
 * When zoom and rotation are unchanged and the old and new extents overlap, the shared part is
 * moved and the strips around it are painted; otherwise everything is painted anew. Opening or
 * closing a document marks the bitmap as dirty, and the next draw with an open map then starts
 * afresh.
 */
#include "display/layers/base_map_layer.h"

#include "mapdb/map_database.h"

namespace tarnwick {
namespace {

// In the pixels of the whole rotated map.
Rect ExtentOf(const Viewport& view, int width, int height) {
  return Rect::FromSize(view.origin.x, view.origin.y, width, height);
}

}  // namespace

CBaseMapLayer::CBaseMapLayer(ObjectRef<CMapDocument> document) : CViewLayer(std::move(document)) {
  // The parameter has been moved into the base class, so the member is used. The destructor undoes
  // this registration, or the document would keep a pointer to a dead listener.
  document_->Add(this);
}

CBaseMapLayer::~CBaseMapLayer() { document_->Remove(this); }

void CBaseMapLayer::OnNotify(int code, intptr_t) {
  if (code == MAPDOC_OPENED || code == MAPDOC_CLOSED) dirty_ = true;
}

void CBaseMapLayer::Draw(CCanvas& surface, const Rect& rect, Point centre) {
  if (!document_->IsOpen()) return surface.FillRect(rect, RGB565_WHITE);
  const Rect shown = RectIntersection(rect, surface.Surface().Bounds());
  if (shown.IsEmpty()) return;
  const Rect padded = shown.Grown(MARGIN);
  // The centre is made relative to the padded corner, which is pixel (0, 0) of the bitmap. The
  // visible part therefore starts at MARGIN in both directions.
  Render(ViewAround(centre - padded.TopLeft()), padded.Width(), padded.Height());
  bitmap_->CopyRect(MARGIN, MARGIN, shown.Width(), shown.Height(), surface, shown.x0, shown.y0);
}

void CBaseMapLayer::Render(const Viewport& view, int width, int height) {
  geometry_.SetMap(&document_->GetMapDatabase()->GetLayerDirectory(), document_->GetMapProduct());
  // dirty_ is true until the first render has made a bitmap, so the bitmap is not touched below
  // while it is still null.
  const bool reusable =
      !dirty_ && view.zoom == view_.zoom && view.rotation.Angle() == view_.rotation.Angle();
  const Rect kept = reusable
                        ? RectIntersection(ExtentOf(view, width, height),
                                           ExtentOf(view_, bitmap_->Width(), bitmap_->Height()))
                        : EMPTY_BOUNDS;
  if (kept.IsEmpty()) {
    RenderAll(view, width, height);
  } else {
    RenderShifted(view, width, height, kept);
  }
  dirty_ = false;
}

void CBaseMapLayer::RenderAll(const Viewport& view, int width, int height) {
  if (!bitmap_ || bitmap_->Width() != width || bitmap_->Height() != height) {
    bitmap_ = MakeRef<CCanvas>(width, height);
  }
  view_ = view;
  PaintStrip(bitmap_->Surface().Bounds());
}

void CBaseMapLayer::RenderShifted(const Viewport& view, int width, int height, const Rect& kept) {
  // This reference keeps the old picture alive when bitmap_ is replaced. At an unchanged size both
  // are the same canvas.
  const ObjectRef<CCanvas> old = bitmap_;
  if (old->Width() != width || old->Height() != height) bitmap_ = MakeRef<CCanvas>(width, height);
  // One rectangle, seen from the old origin and from the new. If the view moves 30 to the right at
  // a width of 200, columns 30 to 199 go to 0 to 169, and the right strip paints 170 to 199.
  const Point from = kept.TopLeft() - view_.origin;
  const Rect to = kept.Moved(-view.origin.x, -view.origin.y);
  old->CopyRect(from.x, from.y, to.Width(), to.Height(), *bitmap_, to.x0, to.y0);
  view_ = view;

  // The side strips take the full height and the other two just the columns between them, so no
  // pixel is painted twice. Strips on sides that uncovered nothing are empty and skipped.
  PaintStrip({0, 0, to.x0 - 1, height - 1});
  PaintStrip({to.x0, 0, to.x1, to.y0 - 1});
  PaintStrip({to.x1 + 1, 0, width - 1, height - 1});
  PaintStrip({to.x0, to.y1 + 1, to.x1, height - 1});
}

void CBaseMapLayer::PaintStrip(const Rect& strip) {
  if (strip.IsEmpty()) return;
  bitmap_->SetClipRect(strip);
  bitmap_->FillRect(strip, RGB565_WHITE);
  geometry_.Draw(*bitmap_, view_);
}

}  // namespace tarnwick
