#pragma once

#include "gui/controls/combo_box.h"
#include "gui/controls/number_field.h"
#include "gui/desktop/fill_panel.h"

namespace tarnwick {

// Switches the program's receiver and chooses its port and speed, all at once.
class CGpsSettingsPage : public CFillPanel {
 public:
  CGpsSettingsPage(CWidget* parent, bool allow_switching);

  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  bool loaded_ = false;
  CComboBox activation_;
  CNumberField port_{this};
  CComboBox speed_{this};
};

}  // namespace tarnwick
