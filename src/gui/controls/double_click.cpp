#include "gui/controls/double_click.h"

#include "platform/clock.h"

namespace tarnwick {

bool DoubleClickDetector::Click() {
  constexpr uint32_t DOUBLE_CLICK_MILLISECONDS = 300;
  const uint32_t now = OsTickCount();
  const bool is_double = last_click_ && now - *last_click_ <= DOUBLE_CLICK_MILLISECONDS;
  last_click_ = now;
  return is_double;
}

}  // namespace tarnwick
