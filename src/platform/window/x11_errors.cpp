#include "platform/window/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace tarnwick {
namespace {

XErrorHandler next_handler = nullptr;

int OnError(Display* display, XErrorEvent* error) {
  const bool late_wake_up = error->error_code == BadWindow && error->request_code == X_SendEvent;
  return late_wake_up || !next_handler ? 0 : next_handler(display, error);
}

}  // namespace

void OsIgnoreLateWakeUps() {
  // The library is the one that SDL has loaded; the programs do not link it.
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return;
  if (void* entry = dlsym(library, "XSetErrorHandler")) {
    const XErrorHandler previous = reinterpret_cast<decltype(&XSetErrorHandler)>(entry)(OnError);
    if (previous != OnError) next_handler = previous;
  }
  dlclose(library);
}

}  // namespace tarnwick
