/*
 * Steps the document's zoom so that vehicle and next manoeuvre both fit the view; a higher number
 * shows more of the map. Bind registers it as a listener, and Update then moves one level towards
 * the result of WantedZoom, unless one of the two pauses is running.
 */
#include "dialogs/navigation/navigation_auto_zoom.h"

#include "foundation/core/math.h"

namespace tarnwick {
namespace {

constexpr int NEAREST_ZOOM = 2;
constexpr int FARTHEST_ZOOM = 5;

}  // namespace

void CNavigationAutoZoom::Bind(const ObjectRef<CMapDocument>& document) {
  Unbind();
  document_ = document;
  roads_.SetMap(document->GetMapDatabase());
  after_own_zoom_.End();
  after_user_zoom_.End();
  document->Add(this);
}

void CNavigationAutoZoom::Unbind() {
  if (document_) document_->Remove(this);
  document_ = nullptr;
  roads_ = {};
  step_ = nullptr;
}

void CNavigationAutoZoom::OnNotify(int code, intptr_t /*data*/) {
  if (code == MAPDOC_ZOOM_CHANGED && !zooming_itself_) after_user_zoom_.Begin();
}

void CNavigationAutoZoom::Update(Point vehicle) {
  if (after_user_zoom_.IsRunning() || after_own_zoom_.IsRunning()) return;
  const std::optional<Point> manoeuvre = ManoeuvrePoint();
  if (!manoeuvre) return;

  after_own_zoom_.Begin();
  const int zoom = document_->GetZoom();
  // The document tells its listeners of the change, this one included; without the flag its own
  // step would count as the user's and start the longer pause.
  zooming_itself_ = true;
  document_->SetZoom(zoom + CompareValues(WantedZoom(vehicle, *manoeuvre), zoom));
  zooming_itself_ = false;
}

std::optional<Point> CNavigationAutoZoom::ManoeuvrePoint() {
  const ObjectRef<CRouteResult> route = document_ ? document_->GetRoute() : nullptr;
  if (!route || !step_) return std::nullopt;
  // A step that begins past the last element is the arrival itself.
  if (step_->first_element >= route->elements.Count()) return route->arrival.GetPoint();
  const CPairArray shape = roads_.GetSegmentPoints(route->elements[step_->first_element].segment);
  return shape.IsEmpty() ? std::nullopt : std::optional(shape[0]);
}

int CNavigationAutoZoom::WantedZoom(Point vehicle, Point manoeuvre) const {
  const Rect box = document_->RotateBounds(RectAround(vehicle, manoeuvre));
  const Point centre = document_->GetRotatedCenter();
  for (int zoom = NEAREST_ZOOM; zoom < FARTHEST_ZOOM; ++zoom) {
    const Rect pixels = view_.Moved(centre.x >> zoom, centre.y >> zoom);
    // Back from pixels to map units, with one added because the last pixel is inside: an x1 of 319
    // at zoom 2 reaches 320 << 2 = 1280.
    const Rect visible = {pixels.x0 << zoom, pixels.y0 << zoom, (pixels.x1 + 1) << zoom,
                          (pixels.y1 + 1) << zoom};
    if (RectInside(box, visible)) return zoom;
  }
  return FARTHEST_ZOOM;
}

}  // namespace tarnwick
