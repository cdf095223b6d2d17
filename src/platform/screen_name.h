// How a process's display variables name the screen that its windows go to.
#pragma once

#include <string>

namespace tarnwick {

// The X display without its screen number, since ":0" and ":0.1" are screens of one display; else
// the Wayland display. Empty when neither is set; either may be null. Needs no heap.
std::string ScreenNamedBy(const char* x_display, const char* wayland_display);

}  // namespace tarnwick
