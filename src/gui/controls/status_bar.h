#pragma once

#include "gui/desktop/widget.h"

namespace tarnwick {

// A strip with a sunken frame and the picture of a size grip. A subclass paints its content on top.
class CStatusBar : public CWidget {
 public:
  explicit CStatusBar(CWidget* parent);

  void Paint(CCanvas& canvas) override;
};

}  // namespace tarnwick
