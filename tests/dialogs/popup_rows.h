#pragma once

#include "support/gui/test_desktop.h"

namespace tarnwick {

// Scrolls the open popup list to a row and clicks it.
inline void ClickPopupRow(TestDesktop& ui, std::string_view text) {
  constexpr int MOST_NOTCHES = 30;
  for (const int direction : {1, -1}) {
    for (int i = 0; i < MOST_NOTCHES && !ui.Shows(*ui.Active(), text); ++i) ui.Wheel(direction);
  }
  ui.Click(text);
}

}  // namespace tarnwick
