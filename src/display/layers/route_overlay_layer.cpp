/*
 * Passes the document's current state to the overlay and has it drawn around the given centre.
 * Everything is read again for each draw, so this layer holds no state of its own that must follow
 * the document's changes.
 */
#include "display/layers/route_overlay_layer.h"

namespace tarnwick {

CRouteOverlayLayer::CRouteOverlayLayer(ObjectRef<CMapDocument> document, bool labels_on)
    : CViewLayer(std::move(document)) {
  overlay_.SetLabelsOn(labels_on);
}

void CRouteOverlayLayer::Draw(CCanvas& surface, const Rect& rect, Point centre) {
  // The clip is set before the test for an open map, so the surface is left clipped either way.
  // The overlay also sizes its raster by it.
  surface.SetClipRect(rect);
  if (!document_->IsOpen()) return;
  OverlayState state;
  state.pedestrian = document_->IsPedestrian();
  state.street_names = document_->ShowsStreetNames();
  if (document_->HasDeparture()) state.departure = document_->GetDeparture().GetPoint();
  if (document_->HasArrival()) state.arrival = document_->GetArrival().GetPoint();
  overlay_.SetRoute(document_->GetRoute(), document_->GetRouteHighlight());
  overlay_.SetMap(document_->GetMapDatabase(), document_->GetMapProduct(), state);
  overlay_.Draw(surface, ViewAround(centre));
}

}  // namespace tarnwick
