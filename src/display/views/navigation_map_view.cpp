/*
 * Shows the document's map with the vehicle over it for as long as a document is attached. A view
 * change sent by the document redraws both layers into the surface; Paint copies that and draws
 * the arrow on top. A new vehicle position therefore needs only a repaint.
 */
#include "display/views/navigation_map_view.h"

#include "display/layers/base_map_layer.h"
#include "display/layers/route_overlay_layer.h"

namespace tarnwick {

void CNavigationMapView::AttachMap(const ObjectRef<CMapDocument>& document) {
  DetachMap();
  document_ = document;
  document->Add(this);
  ResizeSurface(WidgetClientWidth(*this), WidgetClientHeight(*this));
  base_layer_ = MakeRef<CBaseMapLayer>(document);
  overlay_layer_ = MakeRef<CRouteOverlayLayer>(document, false);
  arrow_.Attach(document, GetVehicleAnchor());
  vehicle_shown_ = false;
  // Set last: OnNotify and Paint use the surface and the layers as soon as it is true.
  open_ = true;
}

void CNavigationMapView::DetachMap() {
  if (!open_) return;
  // Cleared first, so that a notification or a paint during the teardown finds the view closed.
  open_ = false;
  base_layer_ = nullptr;
  overlay_layer_ = nullptr;
  surface_ = nullptr;
  document_->Remove(this);
  document_ = nullptr;
}

void CNavigationMapView::SetVehiclePosition(Point position, double heading) {
  arrow_.Move(position, heading);
  vehicle_shown_ = true;
  Repaint();
}

Point CNavigationMapView::GetVehicleAnchor() const {
  // Multiplying before dividing loses less to rounding: a height of 401 gives 300.
  return {WidgetClientWidth(*this) / 2, WidgetClientHeight(*this) * 3 / 4};
}

void CNavigationMapView::OnLayout() {
  const Rect client = GetClientRect();
  if (!open_ || HasSurfaceOfSize(client.Width(), client.Height())) return;
  arrow_.SetAnchor(GetVehicleAnchor());
  ResizeSurface(client.Width(), client.Height());
  RenderLayers();
}

void CNavigationMapView::Paint(CCanvas& canvas) {
  if (!open_) return;
  surface_->CopyTo(canvas);
  if (vehicle_shown_) arrow_.Draw(canvas, surface_->Width(), surface_->Height());
}

void CNavigationMapView::OnEvent(Event& event) {
  if (event.type == EVENT_LEFT_UP || event.type == EVENT_RIGHT_UP) NotifyClicked();
}

void CNavigationMapView::OnNotify(int code, intptr_t /*data*/) {
  if (open_ && code == MAPDOC_VIEW_CHANGED) RenderLayers();
}

void CNavigationMapView::RenderLayers() {
  const Point anchor = GetVehicleAnchor();
  const LayerDrawArgs args = {surface_, GetClientRect(), anchor.x, anchor.y};
  surface_->SetClipRect(args.rect);
  base_layer_->DrawInto(args);
  overlay_layer_->DrawInto(args);
  Repaint();
}

}  // namespace tarnwick
