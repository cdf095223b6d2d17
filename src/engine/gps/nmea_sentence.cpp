/*
 * Turns one received line into a checked sentence and reads text and numbers out of its fields.
 * FromLine lets through only text that begins with the prefix, and IsKind relies on that when it
 * skips the prefix unchecked. Fields are views into the line, found by counting commas from its
 * start at each call. The number parsers refuse a malformed field whole instead of returning the
 * part before the fault.
 */
#include "engine/gps/nmea_sentence.h"

#include <algorithm>

#include "foundation/core/text.h"

namespace tarnwick {
namespace {

constexpr std::string_view PREFIX = "$GP";
constexpr size_t CHECKSUM_LENGTH = 3;  // with its '*'

char Capital(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

bool BeginsWith(std::string_view text, std::string_view capitals) {
  return std::ranges::equal(text.substr(0, capitals.size()), capitals, {}, Capital);
}

bool ChecksumMatches(std::string_view summed, std::string_view digits) {
  constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
  uint8_t sum = 0;
  for (const char character : summed) sum ^= static_cast<uint8_t>(character);
  // A sum of 0x4A gives 4 from its high half and 10 from its low half, so the digits must be "4A"
  // or "4a".
  return Capital(digits[0]) == HEX_DIGITS[sum >> 4] && Capital(digits[1]) == HEX_DIGITS[sum & 15];
}

}  // namespace

std::optional<NmeaSentence> NmeaSentence::FromLine(std::string_view line) {
  while (line.ends_with('\r') || line.ends_with('\n')) line.remove_suffix(1);
  if (!BeginsWith(line, PREFIX)) return std::nullopt;
  // Cannot wrap below zero, since the prefix just matched is as long as a checksum.
  const size_t star = line.size() - CHECKSUM_LENGTH;
  if (line[star] != '*') return NmeaSentence(line);
  // The sum covers what stands between '$' and '*', without either.
  if (!ChecksumMatches(line.substr(1, star - 1), line.substr(star + 1))) return std::nullopt;
  return NmeaSentence(line.substr(0, star));
}

bool NmeaSentence::IsKind(std::string_view capitals) const {
  return BeginsWith(text_.substr(PREFIX.size()), capitals);
}

int NmeaSentence::FieldCount() const {
  return static_cast<int>(std::ranges::count(text_, ',')) + 1;
}

std::string_view NmeaSentence::Field(int index) const {
  std::string_view rest = text_;
  for (; index > 0; --index) {
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return {};
    rest.remove_prefix(comma + 1);
  }
  // After the last comma find gives npos, and substr then takes all that is left.
  return rest.substr(0, rest.find(','));
}

char NmeaSentence::Initial(int index) const {
  const std::string_view field = Field(index);
  return field.empty() ? '\0' : Capital(field.front());
}

std::optional<int32_t> ParseNmeaInteger(std::string_view field, int32_t when_empty) {
  if (field.empty()) return when_empty;
  int64_t value = 0;
  for (const char character : field) {
    if (!IsDecimalDigit(character)) return std::nullopt;
    value = value * 10 + DigitValue(character);
    // Tested after each digit, so that even a very long field cannot overflow the 64-bit value.
    if (value > INT32_MAX) return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

std::optional<double> ParseNmeaDecimal(std::string_view field) {
  const std::string_view whole_digits = field.substr(0, field.find('.'));
  const std::optional<int32_t> whole = ParseNmeaInteger(whole_digits, 0);
  // An empty whole part counts as 0, so ".5" gives 0.5, while an empty field gives nothing.
  if (field.empty() || !whole) return std::nullopt;
  double value = *whole;
  double weight = 1;
  // Without a '.', the start is held to the field's end, as substr throws beyond it. A second '.'
  // fails the digit test.
  for (const char character : field.substr(std::min(whole_digits.size() + 1, field.size()))) {
    if (!IsDecimalDigit(character)) return std::nullopt;
    weight /= 10;
    value += DigitValue(character) * weight;
  }
  return value;
}

}  // namespace tarnwick
