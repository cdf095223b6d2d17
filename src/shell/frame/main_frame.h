#pragma once

#include "dialogs/commands/map_commands.h"
#include "display/panels/map_panel.h"
#include "gui/desktop/menu_bar.h"
#include "gui/desktop/modal_form.h"
#include "shell/frame/info_strip.h"
#include "shell/frame/toolbar.h"
#include "shell/frame/zoom_indicator.h"

namespace tarnwick {

// The root form, which covers the desktop: menus, toolbar, indicator, map and information strip.
// Open a map in it, then run it modally; that run is the program's main loop. ApplicationServices
// must outlive it.
class CMainFrame : public CModalForm, private CMapViewListener {
 public:
  explicit CMainFrame(CDesktop* desktop);
  // Notes its layout in the preferences and closes the map.
  ~CMainFrame() override;

  void OpenMapInFrame(const String& path);

  CMapView& GetMapView() { return map_view_; }
  const CToolbar& GetToolbar() const { return toolbar_; }

  void OnLayout() override { LayoutChildren(); }
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  CMapDocument& Document() const { return *map_view_.GetDocument(); }

  // --- What the frame shows (main_frame.cpp)

  void BuildMenus();
  void LayoutChildren();
  void SetExportEnabled(bool enabled);
  // Without a mode the indicator is hidden.
  void SetIndicator(std::optional<ZoomBarMode> mode);
  void SetRouteTools(bool departure, bool arrival);
  void SetExportAreaTool(bool on);
  void UpdateTrafficDirections();
  void UpdateRoadSheetToggle();

  // --- Commands (main_frame_commands.cpp)

  void OnMenuCommand(int command);
  void OnToolbarAction(ToolbarAction action);
  void OnToolbarToggled(ToolbarToggle toggle);
  void OnMapViewEvent(MapViewEvent event) override;

  ViewFitContext View() const;
  void OpenMapCommand();
  void LanguageCommand();
  void ChangeZoomCommand();
  void SelectRoutePointCommand(bool departure);
  void SelectPath(bool report);
  void SelectPathIfComplete();
  void CentreOnRoutePoint(bool departure);
  void ToggleTrafficDirections();
  void ToggleRoadSheet();
  void HideRoadSheet();
  void EnterNavigation(bool simulate);
  void ShowInformation();
  void ShowUserPoi(int32_t id);

  CMapPanel map_panel_{this};
  CMapView& map_view_ = map_panel_.GetMapView();
  CMenuBar menu_bar_{this};
  CToolbar toolbar_{this};
  CZoomIndicator zoom_indicator_{this, map_view_.GetDocument()};
  CInfoStrip info_strip_{this};
  ObjectRef<CMenuItem> export_item_;
  ObjectRef<CMenuItem> traffic_directions_item_;
  // Left to the timer, because the menu that gave the command is still at work.
  bool rebuild_menus_ = false;
};

}  // namespace tarnwick
