// What the map view does for the mouse: its gestures and its context menu.
#include "display/address/copy_address_dialog.h"
#include "display/views/map_view.h"
#include "engine/routing/road_snapper.h"
#include "engine/search/poi_geography.h"
#include "foundation/locale/messages.h"
#include "gui/services/message_box.h"
#include "mapdb/style/style_sheet.h"
#include "platform/clock.h"

namespace tarnwick {
namespace {

constexpr uint32_t LONG_PRESS_MILLISECONDS = 500;

bool IsRoutePointToolOn() { return departureToolOn || arrivalToolOn; }

}  // namespace

bool PlaceRoutePoint(CMapDocument& document, bool departure, Point point) {
  return SetRoutePoint(document, departure,
                       SnapPointToRoad(document.GetMapDatabase(), point, false), false);
}

bool SetRoutePoint(CMapDocument& document, bool departure,
                   const std::optional<RoadLocation>& location, bool at_node) {
  // Without a location the document keeps the point it had, and the false result lets EndGesture
  // report the refusal.
  if (!location) {
    ShowMessage(departure ? MSG_DEPARTURE_TOO_FAR : MSG_ARRIVAL_TOO_FAR);
  } else if (departure) {
    document.SetDeparture({at_node, *location});
  } else {
    document.SetArrival({at_node, *location});
  }
  return location.has_value();
}

// Decides what the press will be: the corner of a new area, the corner of an existing one, or else
// a plain press. A plain press picks an object at once, except with a route point tool on, whose
// work waits for the release.
void CMapView::OnPress(Point pixel) {
  SetFocus();
  const RepaintLock lock(this);
  ClearLabels();
  press_pixel_ = pixel;
  press_centre_ = document_->GetCenter();

  std::optional<AreaCorner> corner;
  if (exportAreaToolOn) {
    // The count before the addition is the index of the area added next: with two areas present
    // the new one has index 2. It starts as an empty rectangle at the press, and the drag pulls a
    // corner away.
    corner = AreaCorner{.area = export_areas_->Count()};
    AddExportArea(RectAround(ScreenToMapPoint(pixel), ScreenToMapPoint(pixel)), NO_PLACE);
  } else {
    corner = HitTestAreas(*export_areas_, pixel,
                          [this](Point point) { return MapToScreenPoint(point); });
  }
  gesture_ = corner ? Gesture::DRAGGING_CORNER : Gesture::PRESSED;
  if (corner) {
    dragged_ = *corner;
  } else if (!IsRoutePointToolOn()) {
    PickAt(pixel);
    // Arms the long press. A drag or the end of the gesture disarms it.
    long_press_tick_ = OsTickCount();
    RestartTimer();
  }
  SetCapture();
}

void CMapView::OnDrag(Point pixel) {
  if (gesture_ == Gesture::DRAGGING_CORNER) {
    // The list can be cleared during the drag, which would leave this index past its end.
    if (dragged_.area < export_areas_->Count())
      DragCorner(*export_areas_, dragged_, ScreenToMapPoint(pixel));
    return;
  }
  if (gesture_ == Gesture::NONE || exportAreaToolOn || IsRoutePointToolOn()) return;
  gesture_ = Gesture::PANNING;
  long_press_tick_.reset();
  // Both pixels are converted with the same centre, so their difference does not depend on how far
  // the map has moved already. It is added to the centre at the press, not to the current one, so
  // that moves do not add up twice: with 1000 at the press, from.x 50 and to.x 30, the new x is
  // 1020.
  const Point from = ScreenToMapPoint(press_pixel_);
  const Point to = ScreenToMapPoint(pixel);
  // The sum is made in 64 bits and clamped, so a drag at the edge of the range cannot wrap.
  document_->SetCenter({ClampToInt32(int64_t{press_centre_.x} + from.x - to.x),
                        ClampToInt32(int64_t{press_centre_.y} + from.y - to.y)});
}

void CMapView::EndGesture(std::optional<Point> pixel) {
  // The state is cleared before anything else, so that a further call, from a lost capture after
  // ReleaseCapture or from ShowContextMenu, finds NONE and returns.
  const Gesture gesture = std::exchange(gesture_, Gesture::NONE);
  const std::optional<uint32_t> pressed_at = std::exchange(long_press_tick_, std::nullopt);
  if (gesture == Gesture::NONE) return;
  ReleaseCapture();

  // The gesture is already NONE here, so Redraw draws the overlay again, also when the capture was
  // lost.
  if (gesture == Gesture::PANNING) {
    Redraw();
  } else if (!pixel) {
    // Only a release finishes an area: the tool stays on.
    Repaint();
  } else if (gesture == Gesture::DRAGGING_CORNER) {
    if (exportAreaToolOn) NotifyListener(MAPVIEW_AREA_DRAWN);
  } else if (pressed_at) {
    if (OsTickCount() - *pressed_at >= LONG_PRESS_MILLISECONDS) ShowContextMenu(press_pixel_);
  } else if (IsRoutePointToolOn()) {
    const bool set = PlaceRoutePoint(*document_, departureToolOn, ScreenToMapPoint(*pixel));
    NotifyListener(set ? MAPVIEW_POINT_SET : MAPVIEW_POINT_REFUSED);
  }
}

void CMapView::PickAt(Point pixel) {
  hover_ = PickObject(*document_, HitTestIcons(overlay_layer_.GetIcons(), pixel),
                      ScreenToMapPoint(pixel));
  if (hover_.kind == HOVER_ROAD) LabelRoadEnds();
  NotifyListener(MAPVIEW_HOVER_CHANGED);
  Repaint();
}

void CMapView::LabelRoadEnds() {
  const int gap =
      document_->GetMapProduct()->EntryOf(hover_.layer, document_->GetZoom()).WidestPenRadius() + 1;
  const PolylineAttributes& road = hover_.road;
  AddLabelPair(labels_, MapToScreenPoint(hover_.first_edge.from),
               MapToScreenPoint(hover_.first_edge.to), gap, road.left.first_number,
               road.right.first_number);
  // This pair faces back along the road, which swaps the sides: what lies to the right of the
  // road's direction is on the left here.
  AddLabelPair(labels_, MapToScreenPoint(hover_.last_edge.to),
               MapToScreenPoint(hover_.last_edge.from), gap, road.right.last_number,
               road.left.last_number);
}

void CMapView::ClearLabels() {
  if (!labels_.IsEmpty()) Invalidate();
  labels_.Clear();
}

void CMapView::ShowContextMenu(Point pixel) {
  EndGesture(std::nullopt);
  // Without a POI file there is no menu at all, not even for the address of a road.
  if (!poi_model_->HasFile()) return;
  SetFocus();
  menu_pixel_ = pixel;
  context_menu_->RemoveAll();
  const auto offer = [&](MessageId command) {
    context_menu_->InsertItem(context_menu_->GetItemCount(), Message(command), command);
  };
  offer(hover_.userPoi ? MSG_MENU_SUPPRESS_POI : MSG_MENU_ADD_POI);
  if (hover_.kind == HOVER_ROAD) offer(MSG_MENU_COPY_ADDRESS);
  const Point on_desktop = ClientToDesktop(pixel);
  context_menu_->ShowAt(this, on_desktop.x, on_desktop.y);
}

void CMapView::AddPoi() {
  CPoiGeography geography;
  geography.Attach(document_->GetMapDatabase());
  const Point point = ScreenToMapPoint(menu_pixel_);
  if (AddPoiHandler && PointInRect(point, geography.Square()))
    AddPoiHandler(geography.MapToDegrees(point));
}

void CMapView::CopyAddress() {
  // The pick can have been cleared since the menu was filled.
  if (hover_.kind != HOVER_ROAD) return;
  const AddressParts address =
      CAddressFinder(document_->GetMapDatabase())
          .FindAddress(hover_.tileAddress, hover_.featureIndex, ScreenToMapPoint(menu_pixel_));
  if (const std::optional<CStringArray> lines = RunCopyAddressDialog(address))
    CopyLinesToClipboard(*lines);
}

// The POI under the menu, which need not be the one that the last left press found. When it is the
// one shown, the change of the POI file clears that.
void CMapView::SuppressPoi() {
  const IconCandidate* icon = HitTestIcons(overlay_layer_.GetIcons(), menu_pixel_);
  // The icon gives the POI's id but DeletePoi takes a position, so the model is asked for it. An
  // icon that is not of a user's POI is left alone.
  if (icon && icon->user_poi) poi_model_->DeletePoi(poi_model_->GetPoi(icon->id).position);
}

}  // namespace tarnwick
