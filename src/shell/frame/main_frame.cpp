/*
 * Builds the main frame's menus, stacks its bars around the map panel, and keeps toolbar, menu
 * items and map view in step. Events from the child widgets and the menus arrive in OnChildEvent
 * and OnEvent, which pass them on to the handlers. The setters here change a state and its toolbar
 * button together, so other code should go through them. Indicator and strip settings come from
 * the preferences at the start and go back there at the end.
 */
#include "shell/frame/main_frame.h"

#include "dialogs/poi/add_poi_dialog.h"
#include "engine/preferences/preferences.h"
#include "gui/services/host_services.h"
#include "shell/frame/menu_command.h"
#include "shell/map_choice.h"

namespace tarnwick {
namespace {

// Must differ from every menu command, since both stand in the same lists.
constexpr int SEPARATOR = -1;

void AppendItems(CPopupMenu& menu, std::initializer_list<int> commands) {
  for (const int command : commands) {
    if (command == SEPARATOR) {
      menu.InsertSeparator(menu.GetItemCount());
    } else {
      // The command number also serves as the message number of the item's text.
      menu.InsertItem(menu.GetItemCount(), Message(command), command);
    }
  }
}

ObjectRef<CPopupMenu> MakeMenu(CDesktop* desktop, std::initializer_list<int> commands) {
  ObjectRef<CPopupMenu> menu = MakeRef<CPopupMenu>(desktop);
  AppendItems(*menu, commands);
  return menu;
}

}  // namespace

CMainFrame::CMainFrame(CDesktop* desktop) : CModalForm(desktop, WIDGET_BORDER_NONE) {
  AddPoiHandler = RunAddPoiDialog;
  // No map of this run has been closed yet.
  NoteMapClosedWhole({}, 0);
  // Has to come before any call of SetExportEnabled or UpdateTrafficDirections, which use the menu
  // items kept here.
  BuildMenus();
  const Preferences& preferences = GetPreferences();
  if (preferences.indicatorShown) SetIndicator(static_cast<ZoomBarMode>(preferences.indicatorMode));
  info_strip_.SetVisible(preferences.infoStripShown);
  UpdateRoadSheetToggle();
  SetRect(GetWorkArea());
  StartTimer(UI_TICK_MILLISECONDS);
  // SetIndicator may have laid out the children already, but before the frame had its final size.
  LayoutChildren();
}

// Writes only to the preferences in memory, so the frame must be gone before they are saved to
// disk.
CMainFrame::~CMainFrame() {
  Preferences& preferences = GetPreferences();
  preferences.indicatorShown = zoom_indicator_.IsVisible();
  preferences.indicatorMode = zoom_indicator_.GetMode();
  preferences.infoStripShown = info_strip_.IsVisible();
  map_view_.CloseMap();
  // The handler is shared by the whole program and must not outlive the frame that installed it.
  AddPoiHandler = nullptr;
}

// Replaces the open map, if there is one, and puts the tools, the strip and the toolbar back to
// their starting state, so that nothing chosen on the old map carries over.
void CMainFrame::OpenMapInFrame(const String& path) {
  if (Document().IsOpen()) {
    // Copied while the map is still open, because it is needed after the closing.
    const String closed = Document().GetPath();
    map_view_.CloseMap();
    // Reached only once CloseMap has returned, so a map whose closing ends the program is not
    // noted as closed whole.
    NoteMapClosedWhole(closed, GetPreferences().mapRotation);
  }
  map_view_.OpenMap(path, this);
  const RepaintLock lock(this);
  SetRouteTools(false, false);
  SetExportAreaTool(false);
  info_strip_.SetContent(HOVER_NONE, 0, "");
  toolbar_.Reset();
  SetExportEnabled(false);
  map_panel_.ShowExportAreas(false);
  UpdateTrafficDirections();
  // Comes after the opening, so a map that ends the program while it opens is not recorded here as
  // the last one.
  SetLastMapPath(path);
}

// Runs at the start and again on request. New menus mean new items, so the two kept pointers are
// fetched afresh and their state is applied again at the end.
void CMainFrame::BuildMenus() {
  const auto file = MakeMenu(
      GetDesktop(), {MENU_CMD_OPEN, MENU_CMD_EXPORT, SEPARATOR, MENU_CMD_PARAMETERS,
                     MENU_CMD_GPS_PARAMETERS, MENU_CMD_LANGUAGE, SEPARATOR, MENU_CMD_EXIT});
  const auto edit = MakeMenu(
      GetDesktop(), {MENU_CMD_SELECT_DEPARTURE, MENU_CMD_SELECT_ARRIVAL,
                     MENU_CMD_SELECT_EXPORT_AREA, MENU_CMD_SELECT_PATH, MENU_CMD_UNSELECT});
  // Without a POI file there are no types to edit, so the entry is left out.
  if (GetPoiCategoryModel()->HasFile()) AppendItems(*edit, {SEPARATOR, MENU_CMD_POI_TYPES});
  const auto display = MakeMenu(
      GetDesktop(), {MENU_CMD_CENTER_DEPARTURE, MENU_CMD_CENTER_ARRIVAL, MENU_CMD_CENTER_PATH,
                     MENU_CMD_CENTER_PLACE, MENU_CMD_CENTER_GPS, MENU_CMD_ROAD_SHEET, SEPARATOR,
                     MENU_CMD_NAVIGATION, MENU_CMD_NAVIGATION_DEMO, SEPARATOR, MENU_CMD_CHANGE_ZOOM,
                     MENU_CMD_TRAFFIC_DIRECTIONS});
  const auto help = MakeMenu(GetDesktop(), {MENU_CMD_ABOUT});
  menu_bar_.SetMenus({Message(MSG_MENU_FILE), Message(MSG_MENU_EDIT), Message(MSG_MENU_DISPLAY),
                      Message(MSG_MENU_HELP)},
                     {file, edit, display, help});

  // Found by position: export is second in the file menu and traffic directions last in the
  // display menu. Reordering the lists above means changing these two lines as well.
  export_item_ = file->GetItem(1);
  traffic_directions_item_ = display->GetItem(display->GetItemCount() - 1);
  SetExportEnabled(map_view_.GetExportAreas()->Count() > 0);
  UpdateTrafficDirections();
}

void CMainFrame::LayoutChildren() {
  const RepaintLock lock(this);
  const Rect client = GetClientRect();
  int top = client.y0;
  // Places a bar at full width below the previous one and moves top down by its height, so the
  // order of the calls is the order on the screen.
  const auto stack = [&](CWidget& bar) {
    bar.Place(client.x0, top, client.Width(), bar.GetHeight());
    top += bar.GetHeight();
  };
  stack(menu_bar_);
  stack(toolbar_);
  if (zoom_indicator_.IsVisible()) stack(zoom_indicator_);

  // The strip keeps its place while it is hidden.
  const int strip_top = client.y1 + 1 - info_strip_.GetHeight();
  // The lower edge y1 belongs to the area, hence the + 1 above: with y1 at 639 and a height of 22
  // the strip covers 618 to 639.
  info_strip_.SetGeometry(client.x0, strip_top, client.Width(), info_strip_.GetHeight());
  // In a very low window the bars can reach the strip; the panel then still gets a height of 1.
  map_panel_.Place(client.x0, top, client.Width(), std::max(strip_top - top, 1));
}

void CMainFrame::SetExportEnabled(bool enabled) {
  toolbar_.SetExportEnabled(enabled);
  export_item_->SetEnabled(enabled);
}

// Without a mode the indicator is hidden. An empty optional equals neither mode, so both buttons
// go off; with a mode exactly the matching one is on.
void CMainFrame::SetIndicator(std::optional<ZoomBarMode> mode) {
  const RepaintLock lock(this);
  toolbar_.SetToggle(TOGGLE_ZOOM_INDICATOR, mode == ZOOMBAR_ZOOM);
  toolbar_.SetToggle(TOGGLE_ROTATION_INDICATOR, mode == ZOOMBAR_ROTATION);
  mode ? zoom_indicator_.SetMode(*mode) : zoom_indicator_.SetVisible(false);
  // Showing or hiding the bar changes where the map panel starts.
  LayoutChildren();
}

void CMainFrame::SetRouteTools(bool departure, bool arrival) {
  departureToolOn = departure;
  arrivalToolOn = arrival;
  toolbar_.SetToggle(TOGGLE_DEPARTURE_TOOL, departure);
  toolbar_.SetToggle(TOGGLE_ARRIVAL_TOOL, arrival);
}

void CMainFrame::SetExportAreaTool(bool on) {
  exportAreaToolOn = on;
  toolbar_.SetToggle(TOGGLE_EXPORT_AREA_TOOL, on);
}

// The menu item offers whichever is not shown.
void CMainFrame::UpdateTrafficDirections() {
  // Without an open map this is false, so the item offers the traffic directions and the button is
  // off.
  const bool shown = map_view_.IsMapOpen() && !Document().ShowsStreetNames();
  traffic_directions_item_->SetText(
      Message(shown ? MENU_CMD_STREET_NAMES : MENU_CMD_TRAFFIC_DIRECTIONS));
  toolbar_.SetToggle(TOGGLE_TRAFFIC_DIRECTIONS, shown);
}

void CMainFrame::UpdateRoadSheetToggle() {
  toolbar_.SetToggle(TOGGLE_ROAD_SHEET, map_panel_.GetLayoutMode() != PANES_FIRST_ONLY);
}

// The base class sees the event first.
void CMainFrame::OnEvent(Event& event) {
  CModalForm::OnEvent(event);
  switch (event.type) {
    case EVENT_ACTIVATED: return map_view_.SetFocus();
    // Fits the frame to the work area again, which may have changed.
    case EVENT_REPAINT_ALL: return SetRect(GetWorkArea());
    case EVENT_ZOOMBAR_ACTION: return SetIndicator(std::nullopt);
    case EVENT_MENU_COMMAND: return OnMenuCommand(event.Value());
    case EVENT_TIMER:
      // The exchange clears the request while reading it, so one request rebuilds the menus once,
      // at the next timer tick.
      if (std::exchange(rebuild_menus_, false)) BuildMenus();
      return;
    default: return;
  }
}

// Both sender and type must match, and the meaning of the value depends on them: an action for one
// toolbar event, a toggle for the other.
void CMainFrame::OnChildEvent(CWidget* child, const Event& event) {
  if (child == &map_panel_ && event.type == EVENT_VALUE_CHANGED) {
    UpdateRoadSheetToggle();
  } else if (child == &toolbar_ && event.type == EVENT_TOOLBAR_ACTION) {
    OnToolbarAction(static_cast<ToolbarAction>(event.Value()));
  } else if (child == &toolbar_ && event.type == EVENT_TOOLBAR_TOGGLED) {
    OnToolbarToggled(static_cast<ToolbarToggle>(event.Value()));
  }
}

}  // namespace tarnwick
