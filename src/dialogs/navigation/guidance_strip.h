#pragma once

#include "engine/guidance/guidance_listener.h"
#include "gui/desktop/fill_panel.h"

namespace tarnwick {

// The base of the navigation window's two strips. It repaints when the guidance model changes, and
// sends EVENT_CLICKED when the left or right button is released on it.
class CGuidanceStrip : public CFillPanel, public CGuidanceListener {
 public:
  void OnEvent(Event& event) override {
    if (event.type == EVENT_LEFT_UP || event.type == EVENT_RIGHT_UP) NotifyClicked();
  }

 protected:
  explicit CGuidanceStrip(CWidget* parent) : CFillPanel(parent) {}

 private:
  void OnGuidance(GuidanceCode code) override {
    if (code != GUIDANCE_PROMPT_DUE) Repaint();
  }
};

}  // namespace tarnwick
