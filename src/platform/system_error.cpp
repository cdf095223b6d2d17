#include "platform/system_error.h"

#include <cerrno>
#include <cstring>

#include "foundation/core/code_page.h"

namespace tarnwick {

int OsLastError() { return errno; }

void OsSetLastError(int code) { errno = code; }

String OsErrorText(int code) {
  char text[256];
  // The GNU form, which may return a text of its own instead of filling the buffer.
  return FromNativeText(strerror_r(code, text, sizeof text));
}

}  // namespace tarnwick
