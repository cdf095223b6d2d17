#pragma once

#include "display/panels/export_areas_panel.h"
#include "display/panels/road_sheet_panel.h"
#include "display/views/map_view.h"
#include "gui/controls/pane_pair.h"

namespace tarnwick {

// The map area of the main frame: the map view with the road sheet above it and the export areas to
// its right. It sends EVENT_VALUE_CHANGED when a drag has hidden the map or the road sheet.
class CMapPanel : public CFillPanel {
 public:
  // In the layout of the preferences, with the export areas hidden.
  explicit CMapPanel(CWidget* parent);

  CMapView& GetMapView() { return map_view_; }

  // A PaneMode of the map and the road sheet, which is kept in the preferences.
  int GetLayoutMode() const { return map_pair_.GetMode(); }
  void SetLayoutMode(int mode);
  void ShowExportAreas(bool show);
  void RefreshRoadSheet() { road_sheet_.Refresh(); }

  void OnLayout() override { outer_pair_.Place(GetClientRect()); }
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  CMapView map_view_{this};
  CRoadSheetPanel road_sheet_{this, map_view_.GetDocument()};
  CHorizontalPanePair map_pair_{
      this, &map_view_, &road_sheet_, {.collapse_at_minimum = true, .collapse_at_maximum = true}};
  CExportAreasPanel export_areas_{this, map_view_.GetDocument(), map_view_.GetExportAreas()};
  CVerticalPanePair outer_pair_{this, &map_pair_, &export_areas_, {.minimum = 10, .maximum = 90}};
};

}  // namespace tarnwick
