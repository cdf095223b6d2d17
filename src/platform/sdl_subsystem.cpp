#include "platform/sdl_subsystem.h"

#include <SDL.h>

#include "platform/x11_errors.h"

namespace tarnwick {
namespace {

// Looking for a sound driver is slow, and must not be repeated beside a running sound thread.
bool audio_is_missing = false;

bool Start(Uint32 flag) {
  if (SDL_WasInit(flag)) return true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL's defaults suit games.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Before SDL opens its connections, so that it wraps and restores our handlers, not Xlib's.
  if (flag == SDL_INIT_VIDEO) OsCatchXErrors();
  return SDL_InitSubSystem(flag) == 0;
}

}  // namespace

bool OsStartSdl(SdlSubsystem subsystem) {
  if (subsystem == SdlSubsystem::VIDEO) return Start(SDL_INIT_VIDEO);
  if (!audio_is_missing) audio_is_missing = !Start(SDL_INIT_AUDIO);
  return !audio_is_missing;
}

void OsStopSdl() {
  SDL_Quit();
  audio_is_missing = false;
}

}  // namespace tarnwick
