#pragma once

#include "display/views/hover_info.h"
#include "gui/controls/status_bar.h"

namespace tarnwick {

// The strip at the bottom of the frame, with the icon and the name of the object last clicked.
class CInfoStrip : public CStatusBar {
 public:
  explicit CInfoStrip(CWidget* parent);

  // The category counts for a POI only.
  void SetContent(HoverKind kind, int32_t category, const String& name);

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void Paint(CCanvas& canvas) override;

 private:
  HoverKind kind_ = HOVER_NONE;
  int32_t category_ = 0;
  String name_;
};

}  // namespace tarnwick
