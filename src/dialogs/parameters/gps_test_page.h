#pragma once

#include "dialogs/parameters/sky_view.h"

namespace tarnwick {

// A light for the receiver's state, then its port, the satellites in use and the kind of fix.
class CGpsStatusStrip : public CFillPanel {
 public:
  using CFillPanel::CFillPanel;

  void Show(int port, GpsState state, int satellites_used, FixKind fix_kind);
  void Paint(CCanvas& canvas) override;

 private:
  int port_ = 1;
  GpsState state_ = GPS_STATE_OFF;
  int satellites_used_ = 0;
  FixKind fix_kind_ = FIX_NONE;
};

// Shows twice a second what the program's receiver delivers.
class CGpsTestPage : public CFillPanel {
 public:
  explicit CGpsTestPage(CWidget* parent);

  void OnLayout() override;
  void OnEvent(Event& event) override;

 private:
  void ReadReceiver();

  CGpsStatusStrip strip_{this};
  CSkyView sky_{this};
};

}  // namespace tarnwick
