/*
 * Holds one open map with its view, route ends, route and highlight, and tells listeners about
 * changes. Open loads the files, sets the map's defaults and then lets the saved state override
 * them; Close saves that state before it lets the map go. The setters store the new values first
 * and broadcast afterwards, the general view change ahead of the specific message. Only a packed
 * map has a state file; for other kinds no state record is read or written.
 */
#include "engine/document/map_document.h"

#include <algorithm>
#include <utility>

#include "engine/document/map_state_file.h"
#include "engine/document/view_fit.h"
#include "engine/geometry/angles.h"
#include "engine/preferences/preferences.h"
#include "foundation/core/path.h"
#include "foundation/store/store_file.h"
#include "mapdb/map_database.h"
#include "mapdb/map_file.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/style/style_sheet_file.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace tarnwick {
namespace {

ObjectRef<CStyleSheet> LoadProgramStyleSheet() {
  const String path = PathJoin(PathDirectory(ProgramFilePath()), STYLE_SHEET_FILE_NAME);
  if (!FileExists(path)) RaiseFatalError(FATAL_FILE_MISSING);
  return LoadStyleSheet(*CStreamReader::FromPath(path));
}

bool IsZoomLevel(int zoom) { return zoom >= 0 && zoom <= MAX_ZOOM; }

bool HasPlace(const CMapDatabase& map, int32_t id) {
  return map.GetAdminSection().GetAreaTable().FindById(id) != NO_AREA;
}

}  // namespace

CMapDocument::CMapDocument() { view_.pedestrian = !CurrentRouteOptions().IsCar(); }

void CMapDocument::Open(const String& path) {
  Close();
  // The saved rotation belongs to the map that was open when the program ended.
  if (std::exchange(opened_before_, true)) GetPreferences().mapRotation = 0;
  OpenMapFiles(path);
  view_.centre = view_.map->GetDefaultCentre();
  view_.zoom = std::clamp(view_.map->GetDefaultZoom(), 0, MAX_ZOOM);
  view_.rotation.SetAngle(ToRadians(GetPreferences().mapRotation));
  if (state_file_) RestoreState();
  highlight_.id = HighlightedObject::NONE;
  open_ = true;
  NotifyOpened();
}

void CMapDocument::OpenMapFiles(const String& path) {
  const ObjectRef<CStyleSheet> style_sheet = LoadProgramStyleSheet();
  const MapFileKind kind = MapFileKindOf(path);
  if (kind == MapFileKind::NONE) RaiseFatalError(FATAL_FILE_ERROR);
  if (kind == MapFileKind::PACKED) state_file_ = OpenMapStateFile(path);

  const ObjectRef<CStore> store = OpenMapStore(path);
  const auto map = MakeRef<CMapDatabase>();
  map->Open(store, store->GetRoot());
  path_ = path;
  view_.Attach(map, style_sheet);
  calculator_.SetMap(map, state_file_, MAP_STATE_DATA_OFFSET);
}

void CMapDocument::RestoreState() {
  const MapStateRecord record = ReadMapStateRecord(*state_file_, calculator_);
  const ObjectRef<CMapDatabase>& map = view_.map;
  // Centre and zoom are taken together or not at all: a level out of range also discards the saved
  // centre.
  if (record.view_saved && IsZoomLevel(record.zoom) && PointFitsMap(*map, record.centre)) {
    view_.centre = record.centre;
    view_.zoom = record.zoom;
  }
  if (record.has_departure && PositionFitsMap(map, record.departure)) {
    view_.departure = record.departure;
  }
  if (record.has_arrival && PositionFitsMap(map, record.arrival)) view_.arrival = record.arrival;
  if (HasPlace(*map, record.selectedPlaceId)) selected_place_id_ = record.selectedPlaceId;
  // Of the route the record says only that there was one, so the calculator has to work it out
  // again.
  if (record.route_existed) RestoreRoute();
}

// Listeners are not told: the map is not open yet, and MAPDOC_OPENED makes them read everything.
void CMapDocument::RestoreRoute() { view_.SetRoute(calculator_.Recompute()); }

void CMapDocument::Close() {
  if (!open_) return;
  // Saving comes first because the record is filled from the view, which the lines below empty.
  SaveAndCloseStateFile();

  // Kept in a local, because the store is closed after the map that uses it.
  const ObjectRef<CStore> store = view_.map->GetStore();
  view_.map->Close();
  StoreClose(store);
  view_.ClearSelection();
  view_.map = nullptr;
  view_.styleSheet = nullptr;
  path_ = {};
  selected_place_id_ = 0;
  highlight_.id = HighlightedObject::NONE;
  open_ = false;
  Broadcast(MAPDOC_CLOSED);
}

void CMapDocument::SaveStateForAbruptEnd() {
  if (!open_) return;
  // With no search running this is a full save that also clears the calculator and lets the state
  // file go. The map stays open, and a later Close then finds no state file to write.
  if (!calculator_.IsSearching()) return SaveAndCloseStateFile();
  // The tree is half grown and some of its pages may be in the file already, but the request is not
  // valid while it grows, so the next opening starts the tree afresh and keeps the rest.
  GetPreferences().mapRotation = GetRotationDegrees();
  if (state_file_ && SaveState(/*with_route=*/false)) {
    MarkMapStateFileClosed(*state_file_);
    // Tells a later SaveAndCloseStateFile that it must mark the file in use before it writes
    // again.
    marked_closed_ = true;
  }
}

void CMapDocument::SaveAndCloseStateFile() {
  GetPreferences().mapRotation = GetRotationDegrees();
  // A file already marked closed is written again only once it is marked in use; otherwise it
  // keeps what it holds, whose request is not valid, so the tree's pages written below are never
  // read.
  const bool writable =
      state_file_ && (!std::exchange(marked_closed_, false) || MarkMapStateFileInUse(*state_file_));
  const bool record_saved = writable && SaveState(/*with_route=*/true);
  // The calculator is cleared even when no record could be written. The file is closed with true
  // only if both the record and the tree were saved.
  const bool tree_saved = calculator_.Clear();
  if (state_file_) CloseMapStateFile(*state_file_, record_saved && tree_saved);
  state_file_ = nullptr;
}

// The caller makes sure that there is a state file. Without the route, the next opening restores
// the view, the ends and the selected place but computes no route.
bool CMapDocument::SaveState(bool with_route) {
  return WriteMapStateRecord(*state_file_, calculator_,
                             {.has_departure = HasDeparture(),
                              .departure = {GetDeparture()},
                              .has_arrival = HasArrival(),
                              .arrival = {GetArrival()},
                              .view_saved = true,
                              .zoom = view_.zoom,
                              .centre = view_.centre,
                              .selectedPlaceId = selected_place_id_,
                              .route_existed = with_route && view_.route});
}

void CMapDocument::SetZoom(int zoom) {
  // Ignores a level out of range where SetCenterAndZoom clamps it: -1 changes nothing here and
  // becomes 0 there.
  if (IsZoomLevel(zoom)) SetCenterAndZoom(view_.centre, zoom);
}

void CMapDocument::SetCenterAndZoom(Point centre, int zoom) {
  zoom = std::clamp(zoom, 0, MAX_ZOOM);
  // Both values are stored before the first message, so a listener never sees the new centre with
  // the old zoom, and one view change covers both.
  const bool moved = std::exchange(view_.centre, centre) != centre;
  const bool zoomed = std::exchange(view_.zoom, zoom) != zoom;
  if (moved || zoomed) NotifyViewChanged();
  if (moved) Broadcast(MAPDOC_CENTER_CHANGED);
  if (zoomed) Broadcast(MAPDOC_ZOOM_CHANGED);
}

void CMapDocument::FitToView(const Rect& rect, int width, int height) {
  // The level has to fit the bounds of the rotated rectangle, which can be larger than the
  // rectangle itself. The centre comes from the unrotated one, because view_.centre is kept
  // unrotated.
  SetCenterAndZoom(FitCentre(rect), ZoomToFit(RotateBounds(rect), width, height));
}

Rect CMapDocument::RotateBounds(const Rect& rect) const {
  return RotatedBounds(rect, view_.rotation);
}

int CMapDocument::GetRotationDegrees() const {
  // The sum swallows the last bits of the conversion's error, so that halves round up.
  constexpr int HALF_TURN = 180;
  // For example, -2.5 degrees becomes 177.5, rounds to 178 and gives -2.
  return RoundToInt(ToDegrees(GetRotation()) + HALF_TURN) - HALF_TURN;
}

void CMapDocument::SetCenterAndRotation(Point centre, double radians) {
  radians = NormalizeAngle(radians);
  const bool moved = std::exchange(view_.centre, centre) != centre;
  const bool turned = radians != GetRotation();
  view_.rotation.SetAngle(radians);
  if (moved || turned) NotifyViewChanged();
  if (turned) Broadcast(MAPDOC_ROTATION_CHANGED);
}

void CMapDocument::SetCenterAndRotationDegrees(Point centre, int degrees) {
  SetCenterAndRotation(centre, ToRadians(degrees));
}

void CMapDocument::SetPedestrian(bool pedestrian) {
  const bool changed = std::exchange(view_.pedestrian, pedestrian) != pedestrian;
  // With street names shown the new value is stored, but no view change is sent.
  if (changed && !view_.showStreetNames) NotifyViewChanged();
}

void CMapDocument::SetShowStreetNames(bool show) {
  if (std::exchange(view_.showStreetNames, show) != show) NotifyViewChanged();
}

void CMapDocument::SetDeparture(const NetworkPosition& position) {
  if (view_.departure == position) return;
  view_.departure = position;
  NotifyViewChanged();
}

void CMapDocument::SetArrival(const NetworkPosition& position) {
  view_.arrival = position;
  NotifyViewChanged();
}

void CMapDocument::SetRoute(const ObjectRef<CRouteResult>& route) {
  if (route == view_.route) return;
  view_.SetRoute(route);
  NotifyViewChanged();
  Broadcast(MAPDOC_ROUTE_CHANGED);
}

void CMapDocument::Unselect() {
  const ObjectRef<CRouteResult> route = view_.route;
  // Worked out before ClearSelection empties the view. A route without elements does not count as
  // drawn: with no ends set, clearing it sends MAPDOC_ROUTE_CHANGED but no view change.
  const bool was_drawn = HasDeparture() || HasArrival() || (route && !route->elements.IsEmpty());
  view_.ClearSelection();
  calculator_.Invalidate();
  if (was_drawn) NotifyViewChanged();
  if (route) Broadcast(MAPDOC_ROUTE_CHANGED);
}

void CMapDocument::SetRouteHighlight(const RouteHighlight& highlight) {
  if (highlight == view_.highlight) return;
  view_.highlight = highlight;
  NotifyViewChanged();
}

void CMapDocument::HighlightRouteSteps(RouteStretch manoeuvre, RouteStretch road_numbers) {
  // The drawing extends a stretch into the element after it, and skips a negative count.
  --road_numbers.count;
  // A count of 3 is passed on as 2, and the drawing reaches into the third element; a count of 0
  // becomes -1 and is skipped.
  SetRouteHighlight({.first = {road_numbers}, .second = {manoeuvre}});
}

void CMapDocument::SetHighlight(const Rect& rect, int32_t id) {
  highlight_ = {rect, id};
  // Sent even when the same highlight is set again. CMapView answers each one by adding an export
  // area.
  Broadcast(MAPDOC_HIGHLIGHT_CHANGED);
}

}  // namespace tarnwick
