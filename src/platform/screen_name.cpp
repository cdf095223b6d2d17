/*
 * An X display, cut before its screen number, wins over the Wayland one.
 */
#include "platform/screen_name.h"

namespace tarnwick {

std::string ScreenNamedBy(const char* x_display, const char* wayland_display) {
  if (x_display && *x_display) {
    const std::string name = x_display;
    // Dots before the last colon stay: "my.host:0.1" gives "my.host:0".
    return name.substr(0, name.find('.', name.rfind(':')));
  }
  return wayland_display ? wayland_display : "";
}

}  // namespace tarnwick
