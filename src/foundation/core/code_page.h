// Between the program's Windows-1252 text and Unicode, which everything outside it speaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/string.h"

namespace tarnwick {

// The five bytes that the code page leaves undefined stand for the control codes of the same value,
// so every byte survives the round trip.
char16_t CodePageToUnicode(char character);
std::optional<char> UnicodeToCodePage(char32_t code_point);

std::string ToUtf8(const String& text);
// Characters outside the code page and malformed bytes become '?'.
String FromUtf8(std::string_view utf8);
// Nothing when FromUtf8 would have to replace a character.
std::optional<String> FromUtf8Exactly(std::string_view utf8);

// A text as the system takes it and as the system gives one back: UTF-8, ending where the text
// has its first NUL, as a buffer that the system filled only in part does.
std::string ToNativeText(const String& text);
String FromNativeText(std::string_view utf8);

// Removes the first character from a text that is not empty. A malformed sequence loses one byte
// and gives nothing.
std::optional<char32_t> TakeUtf8Character(std::string_view& utf8);

}  // namespace tarnwick
