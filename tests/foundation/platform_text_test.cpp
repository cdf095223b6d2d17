/*
 * Checks text conversion between the program's one-byte strings, UTF-16 and UTF-8, and the
 * clipboard, which SDL's dummy video driver stands in for.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "foundation/core/code_page.h"
#include "platform/clipboard.h"
#include "platform/sdl_subsystem.h"
#include "platform/wide_text.h"
#include "support/printers.h"
#include "support/scoped_environment.h"

namespace tarnwick {
namespace {

TEST(WideText, ConvertsThroughTheCodePage) {
  EXPECT_EQ(StringToWide(FromUtf8("Île €")).View(), u"Île €");
  EXPECT_EQ(WideToString(u"Île € Ж"), FromUtf8("Île € ?"));
  EXPECT_TRUE(WideToString(StringToWide("")).IsEmpty());
  // Three characters do not fit into two places, and the result is 0 instead of a cut text.
  char16_t too_small[2];
  EXPECT_EQ(OsAnsiToWide("abc", 3, too_small, 2), 0);
}

TEST(NativeText, IsUtf8EndingAtTheFirstNul) {
  EXPECT_EQ(ToNativeText(FromUtf8("Île €") + String("\0x", 2) + "y"), "Île €");
  EXPECT_EQ(ToNativeText(""), "");
  // The explicit length carries the inner nul into the call, where the text must end.
  EXPECT_EQ(FromNativeText(std::string_view("Été\0rest", sizeof "Été\0rest" - 1)), FromUtf8("Été"));
  EXPECT_EQ(FromNativeText("Ж"), "?");
}

TEST(Clipboard, SpeaksUtf8AndTheSystemsLineBreak) {
  const ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
  OsStopSdl();
  EXPECT_FALSE(OsGetClipboardText());

  ASSERT_TRUE(OsSetClipboardText(FromUtf8("Rue de l'Été\r\n5 €")));
  char* outside = SDL_GetClipboardText();
  EXPECT_STREQ(outside, "Rue de l'Été\n5 €");
  SDL_free(outside);

  // A lone \n or \r becomes \r\n, while an existing \r\n is not doubled.
  SDL_SetClipboardText("é\nЖ\r\nc\r");
  EXPECT_EQ(OsGetClipboardText(), FromUtf8("é\r\n?\r\nc\r\n"));
  OsStopSdl();
}

}  // namespace
}  // namespace tarnwick
