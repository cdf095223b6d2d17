// What the menus, the toolbar and the map view ask of the main frame.
#include "dialogs/navigation/navigation.h"
#include "dialogs/parameters/gps_parameters_dialog.h"
#include "dialogs/parameters/parameters_dialog.h"
#include "dialogs/poi/poi_info_dialog.h"
#include "dialogs/poi/poi_types_dialog.h"
#include "export/export_command.h"
#include "gui/services/message_box.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/language_dialog.h"
#include "shell/dialogs/point_info_dialog.h"
#include "shell/dialogs/zoom_dialog.h"
#include "shell/frame/main_frame.h"
#include "shell/frame/menu_command.h"
#include "shell/hovered_object.h"
#include "shell/map_choice.h"

namespace tarnwick {

void CMainFrame::OnMenuCommand(int command) {
  switch (command) {
    case MENU_CMD_OPEN: OpenMapCommand(); break;
    case MENU_CMD_EXPORT: ExportToHandheld(*this, map_view_); break;
    case MENU_CMD_PARAMETERS: EditParameters(Document(), false); break;
    case MENU_CMD_GPS_PARAMETERS: RunGpsParametersDialog(true); break;
    case MENU_CMD_LANGUAGE: LanguageCommand(); break;
    case MENU_CMD_EXIT: Close(); break;

    case MENU_CMD_SELECT_DEPARTURE: SelectRoutePointCommand(true); break;
    case MENU_CMD_SELECT_ARRIVAL: SelectRoutePointCommand(false); break;
    // View() is built for this one call, so the area is fitted to the map view at its present
    // size.
    case MENU_CMD_SELECT_EXPORT_AREA: SelectExportArea(View()); break;
    case MENU_CMD_SELECT_PATH: SelectPath(true); break;
    case MENU_CMD_UNSELECT: Document().Unselect(); break;
    case MENU_CMD_POI_TYPES: RunPoiTypesDialog(); break;

    case MENU_CMD_CENTER_DEPARTURE: CentreOnRoutePoint(true); break;
    case MENU_CMD_CENTER_ARRIVAL: CentreOnRoutePoint(false); break;
    case MENU_CMD_CENTER_PATH: CentrePath(View()); break;
    case MENU_CMD_CENTER_PLACE: CentrePlace(View()); break;
    case MENU_CMD_CENTER_GPS: map_view_.CentreOnGps(); break;
    case MENU_CMD_ROAD_SHEET: ToggleRoadSheet(); break;
    case MENU_CMD_NAVIGATION: EnterNavigation(false); break;
    case MENU_CMD_NAVIGATION_DEMO: EnterNavigation(true); break;
    case MENU_CMD_CHANGE_ZOOM: ChangeZoomCommand(); break;
    case MENU_CMD_TRAFFIC_DIRECTIONS: ToggleTrafficDirections(); break;

    case MENU_CMD_ABOUT: RunAboutDialog(); break;
    default: break;
  }
}

// Open and export go through the menu's own commands, so a button and its menu item cannot come to
// behave differently.
void CMainFrame::OnToolbarAction(ToolbarAction action) {
  switch (action) {
    case ACTION_CLEAR_EXPORT_AREAS:
      // With the areas gone there is nothing left to export, so the drawing tool is released and
      // export disabled. Drawing a new area enables export again, in OnMapViewEvent.
      SetExportAreaTool(false);
      SetExportEnabled(false);
      return map_view_.ClearExportAreas();
    case ACTION_OPEN: return OnMenuCommand(MENU_CMD_OPEN);
    case ACTION_EXPORT: return OnMenuCommand(MENU_CMD_EXPORT);
    case ACTION_INFORMATION: return ShowInformation();
    default: return;
  }
}

// The event tells only which toggle was clicked, so its state is read back from the button.
void CMainFrame::OnToolbarToggled(ToolbarToggle toggle) {
  const bool down = toolbar_.IsToggled(toggle);
  // For example, the rotation button gives ZOOMBAR_ROTATION when down and nullopt when up, and
  // nullopt hides the indicator.
  const auto if_down = [down](ZoomBarMode mode) {
    return down ? std::optional(mode) : std::nullopt;
  };
  switch (toggle) {
    case TOGGLE_EXPORT_AREA_TOOL: return SetExportAreaTool(down);
    case TOGGLE_EXPORT_AREAS_PANE: return map_panel_.ShowExportAreas(down);
    case TOGGLE_ROTATION_INDICATOR: return SetIndicator(if_down(ZOOMBAR_ROTATION));
    case TOGGLE_ZOOM_INDICATOR: return SetIndicator(if_down(ZOOMBAR_ZOOM));
    // The two route tools exclude each other: whichever is pressed, the other is passed as false.
    // Releasing one leaves both off.
    case TOGGLE_DEPARTURE_TOOL: return SetRouteTools(down, false);
    case TOGGLE_ARRIVAL_TOOL: return SetRouteTools(false, down);
    case TOGGLE_ROAD_SHEET: return down ? ToggleRoadSheet() : HideRoadSheet();
    // This flips the document's flag and ignores the button's state, so the two must have agreed
    // before the click.
    case TOGGLE_TRAFFIC_DIRECTIONS: return ToggleTrafficDirections();
    default: return;
  }
}

// The view reports here how a tool's work ended, and the frame puts the buttons in step with it.
void CMainFrame::OnMapViewEvent(MapViewEvent event) {
  const HoverInfo& hover = map_view_.GetHoverInfo();
  switch (event) {
    case MAPVIEW_AREA_DRAWN: SetExportAreaTool(false); return SetExportEnabled(true);
    // A point that was set ends both route tools. If the other end is already there, the route is
    // computed at once; a refused point only ends the tools.
    case MAPVIEW_POINT_SET: SetRouteTools(false, false); return SelectPathIfComplete();
    case MAPVIEW_POINT_REFUSED: return SetRouteTools(false, false);
    case MAPVIEW_HOVER_CHANGED:
      info_strip_.SetContent(hover.kind, hover.category, hover.text);
      // The button is enabled just when ShowInformation would have something to show, as that
      // returns early on HOVER_NONE.
      return toolbar_.SetInfoEnabled(hover.kind != HOVER_NONE);
    default: return;
  }
}

ViewFitContext CMainFrame::View() const {
  return {Document(), WidgetClientWidth(map_view_), WidgetClientHeight(map_view_)};
}

// ChooseMap gives nothing when the user cancels, picks the map that is already open or has no map
// to pick. The current map then stays as it is.
void CMainFrame::OpenMapCommand() {
  if (const std::optional<String> path = ChooseMap(Document().GetPath())) OpenMapInFrame(*path);
}

// A dialog that returns false changes nothing. Otherwise what the frame shows is renewed here at
// once, except the menus, which are only marked for rebuilding.
void CMainFrame::LanguageCommand() {
  if (!RunLanguageDialog()) return;
  rebuild_menus_ = true;
  toolbar_.UpdateLanguage();
  map_view_.Redraw();
  map_panel_.RefreshRoadSheet();
}

void CMainFrame::ChangeZoomCommand() {
  if (const std::optional<int> zoom = RunZoomDialog(Document().GetZoom()))
    Document().SetZoom(*zoom);
}

// If no point was selected, the map is neither moved nor a route computed. Otherwise the new point
// is centred first, and the route follows when both ends are known.
void CMainFrame::SelectRoutePointCommand(bool departure) {
  if (!SelectRoutePoint(Document(), departure, CurrentRouteOptions().vehicle == VEHICLE_CAR))
    return;
  CentreOnRoutePoint(departure);
  SelectPathIfComplete();
}

void CMainFrame::SelectPath(bool report) { ComputeRoute(Document(), report); }

// Called after each change of an end. The first point set does nothing here, the second starts the
// computation, and replacing either one later computes the route again.
void CMainFrame::SelectPathIfComplete() {
  if (Document().HasDeparture() && Document().HasArrival()) SelectPath(true);
}

void CMainFrame::CentreOnRoutePoint(bool departure) {
  CMapDocument& document = Document();
  // The point is read only after this check. A missing end gets its own message and leaves the map
  // where it was.
  if (!(departure ? document.HasDeparture() : document.HasArrival())) {
    return ShowMessage(departure ? MSG_NO_DEPARTURE : MSG_NO_ARRIVAL);
  }
  document.SetCenter((departure ? document.GetDeparture() : document.GetArrival()).GetPoint());
}

// The state is kept in the document as its street names flag. The menu command and the toolbar
// button both come here to flip it.
void CMainFrame::ToggleTrafficDirections() {
  Document().SetShowStreetNames(!Document().ShowsStreetNames());
  UpdateTrafficDirections();
}

void CMainFrame::ToggleRoadSheet() {
  // The sheet counts as hidden only in PANES_FIRST_ONLY. From any other layout the command
  // therefore goes back to the map alone.
  const bool hidden = map_panel_.GetLayoutMode() == PANES_FIRST_ONLY;
  map_panel_.SetLayoutMode(hidden ? PANES_SWAPPED : PANES_FIRST_ONLY);
  UpdateRoadSheetToggle();
}

// Unlike the toggle, this may be called when the sheet is already hidden and still leaves it
// hidden.
void CMainFrame::HideRoadSheet() {
  map_panel_.SetLayoutMode(PANES_FIRST_ONLY);
  UpdateRoadSheetToggle();
}

void CMainFrame::EnterNavigation(bool simulate) {
  // Only the simulation needs a route beforehand. Without one it stops here, before the preference
  // is noted.
  if (simulate && !Document().GetRoute()) return ShowMessage(MSG_NO_PATH_SELECTED);
  GetPreferences().navigationUsed = true;
  RunNavigation(map_view_.GetDocument(), simulate);
  // Focus goes back to the map once RunNavigation has returned.
  map_view_.SetFocus();
}

void CMainFrame::ShowInformation() {
  // A copy, so that the answer is applied to the object the dialog was opened for, even if the
  // view's hover changes meanwhile.
  const HoverInfo hover = map_view_.GetHoverInfo();
  if (hover.kind == HOVER_NONE) return;
  // For a user's own POI, featureIndex is passed on as its id, and a different dialog handles it.
  if (hover.userPoi) return ShowUserPoi(hover.featureIndex);
  const PointInfoResult result = RunPointInfoDialog(*Document().GetMapDatabase(), hover);
  if (result.action == POINT_ACTION_CENTRE_POINT) Document().SetCenter(hover.mapPoint);
  if (result.action == POINT_ACTION_CENTRE_PLACE) CentreOnHoveredObject(View(), hover, result.area);
}

void CMainFrame::ShowUserPoi(int32_t id) {
  const PoiInfoResult result = RunPoiInfoDialog(Document().GetMapDatabase(), id);
  if (result.action == POI_ACTION_CENTRE) Document().SetCenter(result.point);
  if (result.action == POI_ACTION_DELETE) {
    GetPoiCategoryModel()->DeletePoi(result.position);
    // The hover would otherwise still describe the deleted POI, and the information button would
    // offer it.
    map_view_.ClearHover();
  }
}

}  // namespace tarnwick
