#include "platform/clipboard.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "foundation/core/code_page.h"
#include "platform/sdl_subsystem.h"
#include "platform/wide_text.h"

namespace tarnwick {
namespace {

// The text with every line break, be it CR LF, LF or CR, spelt as `line_break`.
std::string WithLineBreaks(std::string_view text, std::string_view line_break) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i).starts_with("\r\n")) continue;
    result += text[i] == '\r' || text[i] == '\n' ? line_break : text.substr(i, 1);
  }
  return result;
}

}  // namespace

bool OsSetClipboardText(const String& text) {
  return OsStartSdl(SdlSubsystem::VIDEO) &&
         SDL_SetClipboardText(WithLineBreaks(ToNativeText(text), "\n").c_str()) == 0;
}

std::optional<String> OsGetClipboardText() {
  if (!OsStartSdl(SdlSubsystem::VIDEO)) return std::nullopt;
  char* utf8 = SDL_GetClipboardText();
  std::optional<String> text;
  if (utf8 && *utf8) text = FromNativeText(WithLineBreaks(utf8, OsNewline().View()));
  SDL_free(utf8);
  return text;
}

}  // namespace tarnwick
