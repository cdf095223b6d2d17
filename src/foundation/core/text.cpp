#include "foundation/core/text.h"

#include <algorithm>
#include <charconv>

#include "foundation/core/math.h"

namespace tarnwick {
namespace {

constexpr uint8_t AsciiUpper(uint8_t byte) {
  return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte;
}

constexpr std::array<uint16_t, 256> COLLATION_TABLE = [] {
  // The name pools of maps are sorted by these weights, so even the gaps (Ø is not O) must stay.
  constexpr struct {
    int first, last, weight;
  } folds[] = {{'-', '-', ' '}, {'_', '_', ' '}, {173, 173, ' '}, {192, 198, 'A'}, {224, 230, 'A'},
               {199, 199, 'C'}, {231, 231, 'C'}, {200, 203, 'E'}, {232, 235, 'E'}, {204, 207, 'I'},
               {236, 239, 'I'}, {208, 208, 'D'}, {240, 240, 'D'}, {209, 209, 'N'}, {241, 241, 'N'},
               {210, 214, 'O'}, {242, 246, 'O'}, {248, 248, 'O'}, {217, 220, 'U'}, {249, 252, 'U'},
               {221, 221, 'Y'}, {253, 253, 'Y'}, {255, 255, 'Y'}, {223, 223, 'S'}, {254, 254, 222}};
  std::array<uint16_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) table[byte] = AsciiUpper(byte);
  for (const auto& fold : folds) {
    for (int byte = fold.first; byte <= fold.last; ++byte) table[byte] = fold.weight;
  }
  return table;
}();

template <typename Weigh>
int CompareByWeight(std::string_view a, std::string_view b, Weigh weigh) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (const int order = CompareValues(weigh(a[i]), weigh(b[i]))) return order;
  }
  return static_cast<int>(std::ssize(a) - std::ssize(b));
}

int CountLeadingBlanks(const String& text) {
  int count = 0;
  while (text[count] == ' ') ++count;
  return count;
}

}  // namespace

int StrCompare(const String& a, const String& b, bool case_sensitive) {
  return CompareByWeight(a.View(), b.View(),
                         [=](uint8_t byte) { return case_sensitive ? byte : AsciiUpper(byte); });
}

int StrCollate(const String& a, const String& b) {
  return CompareByWeight(a.View(), b.View(), [](uint8_t byte) { return COLLATION_TABLE[byte]; });
}

const std::array<uint16_t, 256>& CollationTable() { return COLLATION_TABLE; }

String StrUpper(const String& text) {
  String upper = String::InitBlank(text.Length());
  std::transform(text.begin(), text.end(), upper.MutableData(), AsciiUpper);
  return upper;
}

String StrMid(const String& text, int first, int last) {
  first = std::max(first, 0);
  last = std::min(last, text.Length() - 1);
  return last < first ? String() : String(text.CStr() + first, last - first + 1);
}

String StrSub(const String& text, int start, int count) {
  return StrMid(text, start, ClampToInt32(int64_t{start} + count - 1));
}

int StrFindChar(const String& text, char character, bool forward) {
  const size_t index = forward ? text.View().find(character) : text.View().rfind(character);
  return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

void TrimLeadingBlanks(String& text) { text = StrMid(text, CountLeadingBlanks(text), INT32_MAX); }

String TakeFirstWord(String& text) {
  int end = CountLeadingBlanks(text);
  while (end < text.Length() && text[end] != ' ') ++end;
  String word = StrSub(text, 0, end);
  text = StrMid(text, end, INT32_MAX);
  return word;
}

int DecimalDigitCount(int32_t value) { return value < 0 ? 0 : StrFromInt(value).Length(); }

void IntToDecimal(std::span<char, 12> buffer, int32_t value) {
  *std::to_chars(buffer.data(), &buffer.back(), value).ptr = '\0';
}

String StrFromInt(int32_t value) {
  char buffer[12];
  IntToDecimal(buffer, value);
  return buffer;
}

int32_t ParseInt(const char* text) {
  const bool negative = *text == '-';
  uint32_t value = 0;
  for (text += negative; *text; ++text) value = value * 10 + DigitValue(*text);
  return static_cast<int32_t>(negative ? 0 - value : value);
}

double ParseDecimal(const String& text) {
  const bool negative = text[0] == '-';
  int point = negative;
  double whole = 0;
  for (; point < text.Length() && text[point] != '.'; ++point) {
    whole = whole * 10 + DigitValue(text[point]);
  }
  double fraction = 0;
  for (int i = text.Length() - 1; i > point; --i) fraction = fraction * 0.1 + DigitValue(text[i]);
  const double value = fraction * 0.1 + whole;
  return negative ? -value : value;
}

}  // namespace tarnwick
