#include "foundation/core/memory.h"
#include "foundation/locale/messages.h"
#include "platform/instance_lock.h"
#include "platform/sdl_subsystem.h"
#include "platform/sound.h"
#include "platform/window/display.h"
#include "shell/application.h"
#include "shell/application_window.h"

int main() {
  using namespace tarnwick;

  // A second start only brings the first one's window to the front.
  OsInstanceLock instance;
  if (!instance.Acquire(APPLICATION_WINDOW_CLASS, OsScreenName())) {
    OsStopSdl();
    return 0;
  }

  HeapStartup();
  InitMessages("Veltro");
  const bool ran = RunGuarded(instance);
  FreeMessageProductName();
  OsStopSounds();
  OsStopSdl();
  HeapShutdown();
  return ran ? 0 : 1;
}
