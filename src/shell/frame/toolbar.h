#pragma once

#include <array>

#include "gui/controls/image_button.h"

namespace tarnwick {

// The toolbar tells its parent of each click. Value() is the ToolbarAction or the ToolbarToggle.
inline constexpr auto EVENT_TOOLBAR_ACTION = static_cast<EventType>(FIRST_PRIVATE_EVENT);
inline constexpr auto EVENT_TOOLBAR_TOGGLED = static_cast<EventType>(FIRST_PRIVATE_EVENT + 1);

enum ToolbarAction {
  ACTION_CLEAR_EXPORT_AREAS,
  ACTION_OPEN,
  ACTION_EXPORT,
  ACTION_INFORMATION,
  ACTION_COUNT,
};

enum ToolbarToggle {
  TOGGLE_EXPORT_AREA_TOOL,
  TOGGLE_EXPORT_AREAS_PANE,
  TOGGLE_ROTATION_INDICATOR,
  TOGGLE_ZOOM_INDICATOR,
  TOGGLE_DEPARTURE_TOOL,
  TOGGLE_ARRIVAL_TOOL,
  TOGGLE_ROAD_SHEET,
  TOGGLE_TRAFFIC_DIRECTIONS,
  TOGGLE_COUNT,
};

// The row of buttons under the menu bar, with the state of the GPS receiver. The setters send
// nothing.
class CToolbar : public CWidget {
 public:
  explicit CToolbar(CWidget* parent);

  CImageButton& Button(ToolbarAction action) const { return *actions_[action]; }
  CImageButton& Button(ToolbarToggle toggle) const { return *toggles_[toggle]; }

  bool IsToggled(ToolbarToggle toggle) const { return Button(toggle).IsToggled(); }
  void SetToggle(ToolbarToggle toggle, bool down) { Button(toggle).SetToggled(down); }
  void SetExportEnabled(bool enabled) { Button(ACTION_EXPORT).SetEnabled(enabled); }
  void SetInfoEnabled(bool enabled) { Button(ACTION_INFORMATION).SetEnabled(enabled); }
  // Puts up and disables all that belongs to one map.
  void Reset();
  // Departure and arrival are marked by their initials.
  void UpdateLanguage();

  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  static constexpr int NO_GPS = -1;

  ObjectRef<CImageButton> AddButton(int x, const ResourceBitmap* image);
  void UpdateGpsStatus();
  // Repaints when the value changes.
  void SetGpsValue(int value);
  void PaintGpsStatus(CCanvas& canvas, const Rect& box) const;

  std::array<ObjectRef<CImageButton>, ACTION_COUNT> actions_;
  std::array<ObjectRef<CImageButton>, TOGGLE_COUNT> toggles_;
  int gps_value_ = NO_GPS;  // or the number of satellites
};

}  // namespace tarnwick
