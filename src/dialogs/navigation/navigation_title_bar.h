#pragma once

#include "dialogs/navigation/guidance_strip.h"

namespace tarnwick {

// The bottom of the navigation window: the road being driven, and a speaker that is crossed out
// while the sound is off.
class CNavigationTitleBar : public CGuidanceStrip {
 public:
  static constexpr int HEIGHT = 20;

  explicit CNavigationTitleBar(CWidget* parent) : CGuidanceStrip(parent) {}

  void SetSoundOn(bool on);
  void Paint(CCanvas& canvas) override;

 private:
  bool sound_on_ = true;
};

}  // namespace tarnwick
