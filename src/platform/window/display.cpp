#include "platform/window/display.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "foundation/core/code_page.h"
#include "platform/process.h"
#include "platform/screen_name.h"
#include "platform/sdl_subsystem.h"
#include "platform/x11_errors.h"

namespace tarnwick {
namespace {

SDL_Cursor* shown_cursor = nullptr;
OsCursor shown_shape = OsCursor::ARROW;

}  // namespace

bool OsOpenDisplay() {
  if (!OsStartSdl(SdlSubsystem::VIDEO)) return false;
  // With no display SDL falls back on drivers whose windows nobody could ever answer.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") return false;
  // X11 takes pixels directly; a detour through OpenGL would wait for the vertical blank.
  if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A long search answers no ping, and the window manager would offer to kill the program.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_PING, "0");
  return true;
}

std::string OsScreenName() {
  const std::string named =
      ScreenNamedBy(OsGetRawEnvironment("DISPLAY"), OsGetRawEnvironment("WAYLAND_DISPLAY"));
  if (!named.empty()) return named;
  const bool running = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  std::string driver = OsOpenDisplay() ? SDL_GetCurrentVideoDriver() : "";
  // A start asks before anything else runs, and what SDL's video may start beside it would keep
  // the POI file's check from running in a copy of the process.
  if (!running) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return driver;
}

std::optional<Rect> OsGetScreenRect() {
  SDL_Rect screen;
  if (!OsOpenDisplay() || SDL_GetDisplayBounds(0, &screen) != 0) return std::nullopt;
  return Rect::FromSize(screen.x, screen.y, screen.w, screen.h);
}

void OsSetCursor(OsCursor shape) {
  if (shape == shown_shape || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Cursor* replaced = shown_cursor;
  shown_shape = shape;
  shown_cursor = shape == OsCursor::ARROW
                     ? nullptr
                     : SDL_CreateSystemCursor(shape == OsCursor::WAIT ? SDL_SYSTEM_CURSOR_WAIT
                                                                      : SDL_SYSTEM_CURSOR_IBEAM);
  SDL_SetCursor(shown_cursor ? shown_cursor : SDL_GetDefaultCursor());
  SDL_FreeCursor(replaced);
}

bool OsIsUserInterfaceThread() { return gettid() == getpid(); }

void OsPrintMessage(const String& text, const String& caption) {
  std::fprintf(stderr, "%s%s%s\n", ToNativeText(caption).c_str(), caption.IsEmpty() ? "" : ": ",
               ToNativeText(text).c_str());
}

bool OsShowPlainMessage(const String& text, const String& caption) {
  // SDL's box opens a connection of its own, also without the rest of SDL's video.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) OsCatchXErrors();
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, ToNativeText(caption).c_str(),
                                  ToNativeText(text).c_str(), nullptr) == 0;
}

}  // namespace tarnwick
