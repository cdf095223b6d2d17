/*
 * Converts between Windows-1252 codes and Unicode. PrintableCodePoint holds the rules, and
 * EncodeText looks characters up in a table made by running those rules over all 256 codes, so the
 * two directions cannot disagree.
 */
#include "rescomp/code_page.h"

#include <map>

namespace tarnwick::rescomp {

namespace {

constexpr uint8_t DELETE_CODE = 0x7F;
// The only codes that differ from Unicode; '?' marks the undefined ones.
constexpr uint8_t FIRST_EXTRA = 0x80;
constexpr std::u32string_view EXTRAS = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";

// Three bytes are enough, as no point in the code page lies above U+FFFF. The euro sign, U+20AC,
// gives E2 82 AC.
std::string Utf8Of(char32_t point) {
  const auto tail = [&](int shift) { return static_cast<char>(0x80 | ((point >> shift) & 0x3F)); };
  if (point < 0x80) return {static_cast<char>(point)};
  if (point < 0x800) return {static_cast<char>(0xC0 | point >> 6), tail(0)};
  return {static_cast<char>(0xE0 | point >> 12), tail(6), tail(0)};
}

using CodesByUtf8 = std::map<std::string, char, std::less<>>;

CodesByUtf8 ListCodes() {
  CodesByUtf8 codes = {{"\n", '\n'}};
  for (int code = 0; code <= UINT8_MAX; ++code) {
    if (const auto point = PrintableCodePoint(code))
      codes[Utf8Of(*point)] = static_cast<char>(code);
  }
  return codes;
}

}  // namespace

std::optional<char32_t> PrintableCodePoint(uint8_t code) {
  if (code < ' ' || code == DELETE_CODE) return std::nullopt;
  if (code < FIRST_EXTRA || code >= FIRST_EXTRA + EXTRAS.size()) return code;
  const char32_t point = EXTRAS[code - FIRST_EXTRA];
  // A real question mark has code 0x3F and was returned above, so the marker hides nothing.
  return point == '?' ? std::nullopt : std::optional(point);
}

std::optional<std::string> EncodeText(std::string_view utf8) {
  static const CodesByUtf8 codes = ListCodes();
  std::string text;
  while (!utf8.empty()) {
    // Takes a lead byte with its continuation bytes. Malformed UTF-8 forms a key that the table
    // lacks, and so gives nothing.
    size_t length = 1;
    while (length < utf8.size() && (utf8[length] & 0xC0) == 0x80) ++length;
    const auto found = codes.find(utf8.substr(0, length));
    if (found == codes.end()) return std::nullopt;
    text += found->second;
    utf8.remove_prefix(length);
  }
  return text;
}

}  // namespace tarnwick::rescomp
