/*
 * Converts between single-byte text and UTF-8 by way of code points. Going out, Utf8Of maps each
 * byte with CodePageToUnicode and encodes the result. Coming in, TakeUtf8Character cuts one code
 * point off the front and UnicodeToCodePage looks for its byte.
 */
#include "foundation/core/code_page.h"

#include <algorithm>
#include <bit>

namespace tarnwick {
namespace {

// The code page equals the first 256 code points except from this byte on, for 32 bytes.
constexpr int FIRST_SPECIAL = 0x80;
constexpr std::u16string_view SPECIALS = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// The index is the byte less 0x80, so a missing or extra character would shift those after it.
static_assert(SPECIALS.size() == 32);

void AppendUtf8(std::string& utf8, char16_t code_point) {
  const auto put = [&](int byte) { utf8 += static_cast<char>(byte); };
  if (code_point < 0x80) return put(code_point);
  if (code_point < 0x800) {
    put(0xC0 | code_point >> 6);
  } else {
    put(0xE0 | code_point >> 12);
    put(0x80 | (code_point >> 6 & 0x3F));
  }
  put(0x80 | (code_point & 0x3F));
}

std::optional<char> TakeCodePageCharacter(std::string_view& utf8) {
  const std::optional<char32_t> code_point = TakeUtf8Character(utf8);
  return code_point ? UnicodeToCodePage(*code_point) : std::nullopt;
}

std::string Utf8Of(std::string_view text) {
  std::string utf8;
  for (const char character : text) AppendUtf8(utf8, CodePageToUnicode(character));
  return utf8;
}

}  // namespace

char16_t CodePageToUnicode(char character) {
  const auto byte = static_cast<uint8_t>(character);
  // Bytes under 0x80 wrap around to huge values, so the one comparison below rules them out along
  // with those from 0xA0 on.
  const size_t special = byte - FIRST_SPECIAL;
  return special < SPECIALS.size() ? SPECIALS[special] : byte;
}

std::optional<char> UnicodeToCodePage(char32_t code_point) {
  const auto same = static_cast<char>(code_point);
  // Converting back catches what the cast cut off: 0x141 becomes 0x41, which maps to 0x41 and not
  // to 0x141.
  if (CodePageToUnicode(same) == code_point) return same;
  const auto found = std::find(SPECIALS.begin(), SPECIALS.end(), code_point);
  if (found == SPECIALS.end()) return std::nullopt;
  return static_cast<char>(FIRST_SPECIAL + (found - SPECIALS.begin()));
}

std::string ToUtf8(const String& text) { return Utf8Of(text.View()); }

// A sequence cut short costs one mark per byte, so E2 82 at the end gives two, whereas a
// well-formed character outside the code page gives one.
String FromUtf8(std::string_view utf8) {
  String text;
  while (!utf8.empty()) text.AppendChar(TakeCodePageCharacter(utf8).value_or('?'));
  return text;
}

std::optional<String> FromUtf8Exactly(std::string_view utf8) {
  String text;
  while (!utf8.empty()) {
    const std::optional<char> character = TakeCodePageCharacter(utf8);
    if (!character) return std::nullopt;
    text.AppendChar(*character);
  }
  return text;
}

std::string ToNativeText(const String& text) {
  return Utf8Of(text.View().substr(0, text.View().find('\0')));
}

String FromNativeText(std::string_view utf8) { return FromUtf8(utf8.substr(0, utf8.find('\0'))); }

std::optional<char32_t> TakeUtf8Character(std::string_view& utf8) {
  const auto lead = static_cast<uint8_t>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading ones of the first byte count the whole sequence: E2 has three, so two bytes
  // follow. A stray continuation byte has one, which gives 0.
  const int following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || std::ssize(utf8) < following) return std::nullopt;
  char32_t code_point = lead & (0x3F >> following);
  for (const char byte : utf8.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code_point = code_point << 6 | (byte & 0x3F);
  }
  constexpr char32_t SMALLEST_BY_LENGTH[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  // The table refuses overlong forms, such as C0 80 for 0.
  if (code_point < SMALLEST_BY_LENGTH[following] || code_point > 0x10FFFF || surrogate) {
    return std::nullopt;
  }
  // Removed only after the checks, so a failure has taken just the first byte and decoding resumes
  // at the next.
  utf8.remove_prefix(following);
  return code_point;
}

}  // namespace tarnwick
