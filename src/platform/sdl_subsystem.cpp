#include "platform/sdl_subsystem.h"

#include <SDL.h>

#include <atomic>
#include <mutex>

namespace tarnwick {
namespace {

// Sound starts its subsystem from its own threads, and SDL's start-up is not thread-safe.
std::mutex start_mutex;
std::atomic<bool> prepared = false;

}  // namespace

void OsPrepareSdl() {
  if (prepared.exchange(true)) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL's defaults suit games.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

bool OsStartSdl(SdlSubsystem subsystem) {
  OsPrepareSdl();
  const Uint32 flag = subsystem == SdlSubsystem::VIDEO ? SDL_INIT_VIDEO : SDL_INIT_AUDIO;
  const std::lock_guard lock(start_mutex);
  return SDL_WasInit(flag) || SDL_InitSubSystem(flag) == 0;
}

void OsStopSdl() {
  const std::lock_guard lock(start_mutex);
  SDL_Quit();
  prepared = false;
}

}  // namespace tarnwick
