#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/core/memory.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
  // No test may reach the developer's sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Nor the desktop of the terminal that runs them, its windows, clipboard or session bus: a test
  // that needs a display starts one of its own. Every start of SDL looks for the session bus, and
  // where none runs libdbus asks the X display for one and leaks on its way out.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  const tarnwick::TestProgramTempFolder temp;
  // Without WAYLAND_DISPLAY, a Wayland client looks for the desktop's "wayland-0" in the runtime
  // folder; the test program's own folder has none.
  if (const char* own = std::getenv("TMPDIR")) setenv("XDG_RUNTIME_DIR", own, 1);
  tarnwick::HeapStartup();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
