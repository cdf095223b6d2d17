#pragma once

#include <cstdint>

#include "engine/document/map_view_state.h"
#include "engine/routing/route_calculator.h"
#include "foundation/containers/listener_set.h"

namespace tarnwick {

// What a document broadcasts; the data word is 0.
enum MapDocumentCode : int {
  MAPDOC_VIEW_CHANGED = 2,  // anything that is drawn; comes before the code that says what
  MAPDOC_HIGHLIGHT_CHANGED = 3,
  MAPDOC_CENTER_CHANGED = 4,
  MAPDOC_ZOOM_CHANGED = 5,
  MAPDOC_ROUTE_CHANGED = 6,
  MAPDOC_OPENED = 7,
  MAPDOC_CLOSED = 8,
  MAPDOC_ROTATION_CHANGED = 9,
};

struct HighlightedObject {
  static constexpr int32_t NONE = -1;

  Rect rect;
  int32_t id = NONE;
};

// The open map and all that the user has set on it. One document opens and closes maps many times,
// and its listeners stay meanwhile. A setter that changes nothing tells nobody, unless it says so.
class CMapDocument : public CListenerSet {
 public:
  CMapDocument();

  // Opens an "fdb", "fdp" or "dtb" map with "map.pro" of the program folder, and restores view,
  // points and route from the map's state file. A file that is missing or damaged is a fatal error,
  // but a state file that does not fit is silently dropped.
  void Open(const String& path);
  // Saves the state, which destroying an open document does not. Harmless when no map is open.
  void Close();
  // For an end of the program that cannot close the windows: saves the state as Close does, telling
  // nobody, and leaves the document fit for nothing else. While a route search runs, whose tree is
  // only half grown, it saves view and points without the route and leaves the map open for the
  // search; the next opening then has no route.
  void SaveStateForAbruptEnd();
  bool IsOpen() const { return open_; }
  const String& GetPath() const { return path_; }

  // Both null while no map is open.
  const ObjectRef<CMapDatabase>& GetMapDatabase() const { return view_.map; }
  const ObjectRef<CStyleSheet>& GetMapProduct() const { return view_.styleSheet; }
  CRouteCalculator& GetRouteCalculator() { return calculator_; }

  void NotifyViewChanged() { Broadcast(MAPDOC_VIEW_CHANGED); }
  void NotifyOpened() { Broadcast(MAPDOC_OPENED); }

  // The view. A pixel is 2^zoom map units.

  int GetZoom() const { return view_.zoom; }
  Point GetCenter() const { return view_.centre; }
  Point GetRotatedCenter() const { return view_.GetRotatedCenter(); }
  // Ignores a level outside 0 to MAX_ZOOM.
  void SetZoom(int zoom);
  void SetCenter(Point centre) { SetCenterAndZoom(centre, view_.zoom); }
  // Takes the nearest level that exists.
  void SetCenterAndZoom(Point centre, int zoom);
  // Centres on the rectangle at the lowest zoom at which, rotated, it fits into so many pixels.
  void FitToView(const Rect& rect, int width, int height);

  // Radians from -pi to pi, or degrees from -180 to 180. The setters take any angle.
  double GetRotation() const { return view_.rotation.Angle(); }
  int GetRotationDegrees() const;
  void SetRotation(double radians) { SetCenterAndRotation(view_.centre, radians); }
  void SetRotationDegrees(int degrees) { SetCenterAndRotationDegrees(view_.centre, degrees); }
  // These two do not send MAPDOC_CENTER_CHANGED.
  void SetCenterAndRotation(Point centre, double radians);
  void SetCenterAndRotationDegrees(Point centre, int degrees);

  // A map point is first rotated, then taken to the screen; a pixel goes back the same way.
  // `screen_centre` is the pixel at which the view's centre shows.
  Point RotatePoint(Point point) const { return view_.rotation.Rotate(point); }
  Point UnrotatePoint(Point rotated) const { return view_.rotation.Unrotate(rotated); }
  Rect RotateBounds(const Rect& rect) const;
  Point MapToScreen(Point rotated, Point screen_centre) const {
    return view_.MapToScreen(rotated, screen_centre);
  }
  Point ScreenToMap(Point pixel, Point screen_centre) const {
    return view_.ScreenToMap(pixel, screen_centre);
  }

  // A pedestrian sees no one-way arrows, so the view changes only while those are shown.
  bool IsPedestrian() const { return view_.pedestrian; }
  void SetPedestrian(bool pedestrian);
  // Street names, or else traffic directions.
  bool ShowsStreetNames() const { return view_.showStreetNames; }
  void SetShowStreetNames(bool show);

  // The route and its points. Setting a point leaves the route as it is.

  bool HasDeparture() const { return view_.departure.has_value(); }
  bool HasArrival() const { return view_.arrival.has_value(); }
  // A cleared position when there is none.
  NetworkPosition GetDeparture() const { return view_.departure.value_or(NetworkPosition()); }
  NetworkPosition GetArrival() const { return view_.arrival.value_or(NetworkPosition()); }
  void SetDeparture(const NetworkPosition& position);
  // Notifies even when the arrival is unchanged.
  void SetArrival(const NetworkPosition& position);

  // May be null. Another route starts without a highlight.
  ObjectRef<CRouteResult> GetRoute() const { return view_.route; }
  void SetRoute(const ObjectRef<CRouteResult>& route);
  // Removes both points and the route, and makes the calculator forget them.
  void Unselect();

  const RouteHighlight& GetRouteHighlight() const { return view_.highlight; }
  void SetRouteHighlight(const RouteHighlight& highlight);
  // Highlights a road-sheet step: its manoeuvre, which is its first element and the number of its
  // roundabout elements, and the stretch of its road numbers.
  void HighlightRouteSteps(RouteStretch manoeuvre, RouteStretch road_numbers);

  const HighlightedObject& GetHighlight() const { return highlight_; }
  // Always notifies.
  void SetHighlight(const Rect& rect, int32_t id);

  // The administrative area last searched in, 0 for none. The search dialogs change it in place.
  int32_t& SelectedPlaceId() { return selected_place_id_; }

 private:
  void OpenMapFiles(const String& path);
  void RestoreState();
  void RestoreRoute();
  bool SaveState(bool with_route);
  // Lets the calculator go of the map.
  void SaveAndCloseStateFile();

  CMapViewState view_;
  CRouteCalculator calculator_;
  String path_;
  ObjectRef<CFileStream> state_file_;  // null for a "dtb" map
  bool marked_closed_ = false;         // while the map is still open
  HighlightedObject highlight_;
  int32_t selected_place_id_ = 0;
  bool open_ = false;
  bool opened_before_ = false;
};

}  // namespace tarnwick
