// Showing the map, and following the document, the export areas and the GPS.
#include "display/views/map_view.h"

#include "engine/document/view_fit.h"
#include "foundation/locale/messages.h"
#include "platform/window/keys.h"

namespace tarnwick {
namespace {

constexpr int ROTATION_STEP_DEGREES = 5;

}  // namespace

CMapView::CMapView(CWidget* parent) : CMapCanvas(parent, WIDGET_BORDER_SUNKEN) {
  // Registering does not depend on a map being open: OnNotify drops what arrives while none is,
  // and the destructor removes all three.
  document_->Add(this);
  poi_model_->Add(this);
  export_areas_->Add(this);
  follower_.SetViewRect(GetClientRect());
  StartTimer(UI_TICK_MILLISECONDS);
}

CMapView::~CMapView() {
  listener_ = nullptr;
  CloseMap();
  export_areas_->Remove(this);
  poi_model_->Remove(this);
  document_->Remove(this);
}

void CMapView::OpenMap(const String& path, CMapViewListener* listener) {
  CloseMap();
  document_->Open(path);
  ResizeSurface(WidgetClientWidth(*this), WidgetClientHeight(*this));
  export_areas_->Clear();
  listener_ = listener;
  // Until here OnNotify ignores whatever the document and the area list send, because the surface
  // and the listener are not in place before this point.
  open_ = true;
  gps_shown_ = false;
  cross_.Attach(document_, GetViewCentre());
  Redraw();
}

void CMapView::CloseMap() {
  if (!open_) return;
  // The listener is told while the document still holds its map. Once open_ is false OnNotify
  // ignores everything, so the document's own MAPDOC_CLOSED has no effect here.
  NotifyListener(MAPVIEW_CLOSING);
  open_ = false;
  gesture_ = Gesture::NONE;
  long_press_tick_.reset();
  hover_ = {};
  document_->Close();
  surface_ = nullptr;
}

// Draws the layers into the surface, which Paint then copies. A change to the export areas, the
// labels or the cross needs only Repaint, because Paint draws those over the copy.
void CMapView::Redraw() {
  if (open_) {
    // The labels hold pixel rectangles that were worked out for the view before this one, so they
    // go with it.
    labels_.Clear();
    const Rect client = GetClientRect();
    const LayerDrawArgs args = {surface_, client, client.Width() >> 1, client.Height() >> 1};
    surface_->SetClipRect(client);
    base_layer_.DrawInto(args);
    // Route and labels would slow the drag down; they come back at its end.
    if (gesture_ != Gesture::PANNING) overlay_layer_.DrawInto(args);
  }
  Repaint();
}

void CMapView::ClearHover() {
  hover_ = {};
  NotifyListener(MAPVIEW_HOVER_CHANGED);
}

// The document's pixel conversions work in rotated map coordinates, so the rotation is undone
// after the conversion here and applied before it in MapToScreenPoint.
Point CMapView::ScreenToMapPoint(Point pixel) const {
  return document_->UnrotatePoint(document_->ScreenToMap(pixel, GetViewCentre()));
}

Point CMapView::MapToScreenPoint(Point point) const {
  return document_->MapToScreen(document_->RotatePoint(point), GetViewCentre());
}

void CMapView::OnLayout() {
  const Rect client = GetClientRect();
  // The follower and the cross take the new size even with no map open; the surface is made again
  // only when its size differs.
  follower_.SetViewRect(client);
  cross_.SetAnchor(GetViewCentre());
  if (!open_ || HasSurfaceOfSize(client.Width(), client.Height())) return;
  ResizeSurface(client.Width(), client.Height());
  Redraw();
}

void CMapView::Paint(CCanvas& canvas) {
  if (!IsShowingMap()) return CMapCanvas::Paint(canvas);
  surface_->CopyTo(canvas);
  for (const CMapLabel& label : labels_) label.Draw(canvas);
  DrawExportAreas(canvas, *export_areas_, [this](Point point) { return MapToScreenPoint(point); });
  if (gps_shown_) cross_.Draw(canvas, surface_->Width(), surface_->Height());
}

void CMapView::OnEvent(Event& event) {
  if (!open_) return;
  switch (event.type) {
    case EVENT_LEFT_DOWN: return OnPress(event.Position());
    case EVENT_MOUSE_MOVE:
      if (event.Mouse().modifiers & MOUSE_LEFT_BUTTON) OnDrag(event.Position());
      return;
    case EVENT_LEFT_UP: return EndGesture(event.Position());
    case EVENT_CAPTURE_LOST: return EndGesture(std::nullopt);
    case EVENT_RIGHT_DOWN: return ShowContextMenu(event.Position());
    case EVENT_KEY_DOWN: return OnKeyDown(event.Value());
    case EVENT_WHEEL:
      // A negative wheel value goes up one level, any other goes down one. SetZoom ignores a level
      // outside 0 to MAX_ZOOM, so at level 0 a request for -1 is dropped.
      return document_->SetZoom(document_->GetZoom() + (event.Value() < 0 ? 1 : -1));
    case EVENT_TIMER:
      OnTick();
      // Every press restarts the timer, so a press that has lasted until now is a long one.
      if (long_press_tick_) ShowContextMenu(press_pixel_);
      return;
    case EVENT_MENU_COMMAND:
      if (event.Value() == MSG_MENU_ADD_POI) AddPoi();
      if (event.Value() == MSG_MENU_COPY_ADDRESS) CopyAddress();
      if (event.Value() == MSG_MENU_SUPPRESS_POI) SuppressPoi();
      return;
    default: return;
  }
}

void CMapView::OnNotify(int code, intptr_t /*data*/) {
  if (!open_) return;
  switch (code) {
    case MAPDOC_VIEW_CHANGED: return Redraw();
    case MAPDOC_HIGHLIGHT_CHANGED:
      AddExportArea(document_->GetHighlight().rect, document_->GetHighlight().id);
      return NotifyListener(MAPVIEW_AREA_DRAWN);
    case MAPDOC_CENTER_CHANGED: return NotifyListener(MAPVIEW_CENTER_CHANGED);
    case MAPDOC_ZOOM_CHANGED: return NotifyListener(MAPVIEW_ZOOM_CHANGED);
    case POI_MODEL_CATEGORIES_CHANGED: return ClearHover();
    case POI_MODEL_POIS_CHANGED:
      // Other POIs may come and go while the one shown stays. Each change is told at once, so the
      // id of the one shown cannot have gone to another POI yet.
      if (hover_.userPoi && !poi_model_->HoldsPoi(hover_.featureIndex)) ClearHover();
      return Redraw();
    case EXPORT_AREA_CURRENT_CHANGED:
      if (const int current = export_areas_->GetCurrent(); current >= 0) {
        ZoomToArea(export_areas_->GetArea(current).rect);
      }
      return Repaint();
    case LISTENER_REMOVED:
    case EXPORT_AREAS_CLEARED:
    case EXPORT_AREA_ADDED:
    case EXPORT_AREA_UPDATED: return Repaint();
    default: return;
  }
}

void CMapView::NotifyListener(MapViewEvent event) {
  if (listener_) listener_->OnMapViewEvent(event);
}

// Moves and zooms no more than it takes to show all of the area.
void CMapView::ZoomToArea(const Rect& area) {
  const Point size = {WidgetClientWidth(*this), WidgetClientHeight(*this)};
  // This rectangle and `visible` are both in rotated map coordinates, as RectInside needs them to
  // be.
  const Rect rotated = document_->RotateBounds(area);
  const int zoom = ZoomToFit(rotated, size.x, size.y);
  const Rect visible = RectAround(document_->ScreenToMap({0, 0}, GetViewCentre()),
                                  document_->ScreenToMap(size, GetViewCentre()));
  // A higher level shows more of the map. At level 5, an area that needs 7 takes the view to 7,
  // while one that needs 3 leaves the level at 5 and recentres only if part of it lies outside.
  if (zoom > document_->GetZoom()) {
    document_->SetCenterAndZoom(FitCentre(area), zoom);
  } else if (!RectInside(rotated, visible)) {
    document_->SetCenter(FitCentre(area));
  }
}

void CMapView::OnKeyDown(int key) {
  if (key == KEY_LEFT || key == KEY_RIGHT) {
    const int turn = key == KEY_LEFT ? -ROTATION_STEP_DEGREES : ROTATION_STEP_DEGREES;
    // The step is added to the rotation in whole degrees: from 12.4 the right key asks for 12 + 5
    // = 17.
    document_->SetRotationDegrees(document_->GetRotationDegrees() + turn);
  } else if (key == KEY_UP || key == KEY_DOWN) {
    document_->SetZoom(document_->GetZoom() + (key == KEY_UP ? -1 : 1));
  }
}

void CMapView::OnTick() {
  if (!IsShowingMap()) return;
  const RepaintLock lock(this);
  follower_.Update();
  const std::optional<NavFix>& fix = follower_.GetKnownFix();
  const bool moved = fix && cross_.Move(fix->position, fix->course);
  // The exchange stands first in the condition, so gps_shown_ is updated in any case. A repaint
  // follows when the fix appears, when it goes, which takes the cross off the screen, and when the
  // cross has moved.
  if (std::exchange(gps_shown_, fix.has_value()) != fix.has_value() || moved) Repaint();
}

}  // namespace tarnwick
