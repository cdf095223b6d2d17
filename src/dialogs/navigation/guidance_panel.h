#pragma once

#include "dialogs/navigation/guidance_strip.h"
#include "engine/gps/nav_fix.h"
#include "gui/controls/press_tracker.h"

namespace tarnwick {

class CNavigationCloseButton : public CWidget {
 public:
  static constexpr int SIZE = 18;

  explicit CNavigationCloseButton(CWidget* parent) : CWidget(parent) {}

  void AdjustRect(int& /*x*/, int& /*y*/, int& width, int& height) override {
    width = height = SIZE;
  }
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 private:
  PressTracker press_;
};

// The top of the navigation window: the next manoeuvre with its distance and road and what remains
// of the journey, or else why there is no guidance. Its close button sends EVENT_PRESSED.
class CGuidancePanel : public CGuidanceStrip {
 public:
  static constexpr int HEIGHT = 75;

  explicit CGuidancePanel(CWidget* parent);

  // For the satellite indicator. `received` is false when the position source had nothing.
  void SetFix(bool received, const NavFix& fix);

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  int32_t satellites_ = 0;
  CNavigationCloseButton close_{this};
};

}  // namespace tarnwick
