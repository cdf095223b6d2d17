#include "foundation/core/memory.h"
#include "foundation/core/path.h"
#include "foundation/locale/messages.h"
#include "platform/folder_lock.h"
#include "platform/instance_lock.h"
#include "platform/process.h"
#include "platform/sdl_subsystem.h"
#include "platform/sound.h"
#include "platform/window/display.h"
#include "shell/already_running.h"
#include "shell/application.h"
#include "shell/application_window.h"

namespace tarnwick {
namespace {

// Two programs on one folder would each overwrite what the other saves there, so a start that
// finds it held, on another display or by another user, only says so.
bool RunUnlessTheFolderIsHeld(OsInstanceLock& instance) {
  OsFolderLock folder;
  if (folder.Acquire(PathDirectory(ProgramFilePath()))) return RunGuarded(instance);
  // Later starts on this display are told the same, rather than sent to this message.
  instance.Release();
  TellAlreadyRunning(folder.HolderScreen());
  return true;
}

}  // namespace
}  // namespace tarnwick

int main() {
  using namespace tarnwick;

  // A second start on the same display only brings the first one's window to the front.
  OsInstanceLock instance;
  if (!instance.Acquire(APPLICATION_WINDOW_CLASS, OsScreenName())) {
    OsStopSdl();
    return 0;
  }

  HeapStartup();
  InitMessages("Veltro");
  const bool ran = RunUnlessTheFolderIsHeld(instance);
  FreeMessageProductName();
  OsStopSounds();
  OsStopSdl();
  HeapShutdown();
  return ran ? 0 : 1;
}
