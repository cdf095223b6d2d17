#pragma once

#include "engine/preferences/preferences.h"
#include "gui/controls/button.h"
#include "gui/controls/combo_box.h"
#include "gui/controls/slider.h"
#include "gui/desktop/fill_panel.h"

namespace tarnwick {

// Edits the sound settings in place. The volume takes effect at once, so that it can be tested.
class CSoundPage : public CFillPanel {
 public:
  CSoundPage(CWidget* parent, RouteSettings& settings);

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  RouteSettings& settings_;
  CComboBox switch_;
  CSlider volume_{this};
  CTextButton test_{this, "Test"};
};

}  // namespace tarnwick
