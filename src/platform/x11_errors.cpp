#include "platform/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "platform/process.h"
#include "platform/thread.h"

namespace tarnwick {
namespace {

std::atomic<void (*)()> display_lost_hook = nullptr;
// The process that installed the handlers; its first thread is the user-interface thread. A copy
// made by fork, as SDL makes for a message box, is another process.
std::atomic<pid_t> owner = 0;
// How long another thread that finds the connection lost leaves the user-interface thread, whose
// connection is lost as well, to save and end the program.
constexpr uint32_t SAVING_MILLISECONDS = 10000;

int OnError(Display* /*display*/, XErrorEvent* error) {
  // SDL wakes its event loop through an event sent to its newest window, which may be gone by the
  // time the server reads the request. That is expected and not worth a line.
  const bool late_wake_up = error->error_code == BadWindow && error->request_code == X_SendEvent;
  if (!late_wake_up) {
    std::fprintf(stderr, "X error %d of request %d.%d ignored\n", error->error_code,
                 error->request_code, error->minor_code);
  }
  return 0;
}

int OnLostConnection(Display* /*display*/) {
  // Xlib leaves in errno whatever its last call left there, often a stale EAGAIN of a read that had
  // nothing yet, which says nothing of how the connection ended.
  static std::atomic<bool> told = false;
  if (!told.exchange(true)) std::fprintf(stderr, "The connection to the display is lost.\n");
  // Xlib would end the program on return, running the destructors of static objects, which may
  // touch the display again.
  if (getpid() != owner) OsExit(DISPLAY_LOST_EXIT_STATUS);
  if (gettid() == owner) {
    static std::atomic<bool> saved = false;
    void (*hook)() = display_lost_hook;
    if (hook && !saved.exchange(true)) hook();
    OsExit(DISPLAY_LOST_EXIT_STATUS);
  }
  // Another thread, such as one whose event wakes SDL's wait, speaks over a connection of its own;
  // the user-interface thread's connection reports the loss as well, and ending here would cut its
  // saving short. The wait is bounded, since the user-interface thread may be waiting for this one.
  OsSleep(SAVING_MILLISECONDS);
  OsExit(DISPLAY_LOST_EXIT_STATUS);
}

}  // namespace

void OsCatchXErrors() {
  owner = getpid();
  // The programs do not link Xlib: SDL loads it. It stays loaded from here on, so that its handlers
  // stay ours when SDL stops and starts again.
  static void* const library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  static auto* const set_error =
      reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(library, "XSetErrorHandler"));
  static auto* const set_io_error =
      reinterpret_cast<decltype(&XSetIOErrorHandler)>(dlsym(library, "XSetIOErrorHandler"));
  if (set_error) set_error(OnError);
  if (set_io_error) set_io_error(OnLostConnection);
}

void OsSetDisplayLostHook(void (*hook)()) { display_lost_hook = hook; }

}  // namespace tarnwick
