#pragma once

#include "engine/preferences/route_options.h"
#include "gui/controls/combo_box.h"
#include "gui/controls/number_field.h"
#include "gui/desktop/fill_panel.h"

namespace tarnwick {

// Edits route options in place.
class CRoutePage : public CFillPanel {
 public:
  // From navigation, vehicle and kind of calculation cannot be changed.
  CRoutePage(CWidget* parent, RouteOptions& options, bool from_navigation);

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  int32_t& ChosenSpeed();
  void ShowSpeed();
  void EnableSpeedControls();
  void OnChoice(const CWidget* box);

  RouteOptions& options_;
  bool editing_speed_ = false;  // off while the page itself fills the field
  CComboBox vehicle_;
  CComboBox kind_;
  CComboBox extent_;
  CComboBox road_class_;
  CNumberField speed_{this};
  CComboBox unit_;
};

}  // namespace tarnwick
