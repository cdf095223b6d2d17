#include "platform/system_error.h"

#include <cerrno>
#include <clocale>
#include <cstring>

#include "foundation/core/code_page.h"

namespace tarnwick {

int OsLastError() { return errno; }

void OsSetLastError(int code) { errno = code; }

String OsErrorText(int code) {
  // In the language of the user's environment, where the system has its words in that language;
  // the program never sets a locale of its own, so plain strerror would always speak English.
  // The characters are asked for in UTF-8 whatever the environment's own character set.
  static const locale_t environment = [] {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    const locale_t chosen = newlocale(LC_MESSAGES_MASK, "", utf8);
    return chosen ? chosen : utf8;
  }();
  if (environment) return FromNativeText(strerror_l(code, environment));
  char text[256];
  // The GNU form, which may return a text of its own instead of filling the buffer.
  return FromNativeText(strerror_r(code, text, sizeof text));
}

}  // namespace tarnwick
