/*
 * Converts between 8-bit code page text and 16-bit text, one unit for one unit, so the result is
 * as long as the input. The string functions call a converter twice, first with capacity 0 to
 * learn the length and then to fill a string of that length.
 */
#include "platform/wide_text.h"

#include <algorithm>

#include "foundation/core/code_page.h"

namespace tarnwick {
namespace {

template <typename From, typename To, typename Convert>
int ConvertText(const From* text, int length, To* buffer, int capacity, Convert convert) {
  if (length <= 0) return 0;
  // Must come before the next test, which would answer a length query with 0. For 5 characters,
  // capacity 0 returns 5 and capacity 4 returns 0.
  if (capacity == 0) return length;
  if (capacity < length) return 0;
  std::transform(text, text + length, buffer, convert);
  return length;
}

}  // namespace

int OsAnsiToWide(const char* text, int length, char16_t* buffer, int capacity) {
  return ConvertText(text, length, buffer, capacity, CodePageToUnicode);
}

int OsWideToAnsi(const char16_t* text, int length, char* buffer, int capacity) {
  // Each 16-bit unit is converted by itself, so a surrogate pair gives two characters.
  return ConvertText(text, length, buffer, capacity,
                     [](char16_t character) { return UnicodeToCodePage(character).value_or('?'); });
}

WideString StringToWide(const String& text) {
  WideString wide = WideString::InitBlank(OsAnsiToWide(text.CStr(), text.Length(), nullptr, 0));
  if (!wide.IsEmpty()) OsAnsiToWide(text.CStr(), text.Length(), wide.MutableData(), wide.Length());
  return wide;
}

String WideToString(const WideString& text) {
  String narrow = String::InitBlank(OsWideToAnsi(text.CStr(), text.Length(), nullptr, 0));
  if (!narrow.IsEmpty()) {
    OsWideToAnsi(text.CStr(), text.Length(), narrow.MutableData(), narrow.Length());
  }
  return narrow;
}

String OsNewline() { return "\r\n"; }

}  // namespace tarnwick
