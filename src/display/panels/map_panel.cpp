/*
 * Arranges the map, the road sheet and the export areas in two nested pane pairs. The mode of the
 * inner pair is kept in the preferences, whether it was set by a call or reported by the pair
 * itself.
 */
#include "display/panels/map_panel.h"

#include "engine/preferences/preferences.h"

namespace tarnwick {

CMapPanel::CMapPanel(CWidget* parent) : CFillPanel(parent) {
  SetColour(COLOUR_BLACK);
  const int32_t chosen = GetPreferences().mapPanelLayout;
  // A negative preference counts as no choice and shows the map alone.
  SetLayoutMode(chosen < 0 ? PANES_FIRST_ONLY : chosen);
  outer_pair_.SetMode(PANES_FIRST_ONLY);
  CMapPanel::OnLayout();
}

void CMapPanel::SetLayoutMode(int mode) {
  GetPreferences().mapPanelLayout = mode;
  if (mode < PANES_BOTH || mode > PANES_SECOND_ONLY) return;
  map_pair_.SetMode(mode);
  SetFocusTo(mode == PANES_SECOND_ONLY ? static_cast<CWidget*>(&road_sheet_) : &map_view_);
}

void CMapPanel::ShowExportAreas(bool show) {
  const PaneMode mode = show ? PANES_BOTH : PANES_FIRST_ONLY;
  if (outer_pair_.GetMode() == mode) return;
  outer_pair_.SetMode(mode);
  // Hidden export areas must not leave one of them current.
  if (!show) export_areas_.ClearSelection();
}

void CMapPanel::OnChildEvent(CWidget* child, const Event& event) {
  if (event.type != EVENT_VALUE_CHANGED || child != &map_pair_) return;
  GetPreferences().mapPanelLayout = GetLayoutMode();
  NotifyValueChanged();
}

}  // namespace tarnwick
