/*
 * Converts projection parameters between doubles and a fixed block of packed decimals, two
 * characters to a byte. Encoding and decoding go through the same list of fields, so number i
 * starts at byte i times STORED_SIZE.
 */
#include "mapdb/projection/projection_params.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/core/fatal.h"
#include "foundation/core/text.h"

namespace tarnwick {
namespace {

constexpr std::string_view NIBBLE_CHARACTERS = "0123456789-.";
constexpr uint8_t END_MARK = 12;
constexpr size_t MOST_CHARACTERS = 2 * PackedDecimal::STORED_SIZE;
// Even 5e-324, written out with 324 decimals, fits, so to_chars has room for any finite double.
constexpr size_t LONGEST_DOUBLE_TEXT = 400;

int NibbleShift(size_t position) { return position % 2 == 0 ? 4 : 0; }

// In stored order.
template <typename Values>
auto NumbersOf(Values& v) {
  // Reordering this list would change the stored layout.
  return std::array{&v.semi_major_axis,  &v.eccentricity,    &v.false_easting,  &v.false_northing,
                    &v.central_meridian, &v.origin_latitude, &v.first_parallel, &v.second_parallel,
                    &v.bounds.west,      &v.bounds.south,    &v.bounds.east,    &v.bounds.north};
}

template <typename Bytes>
auto NumberAt(Bytes& bytes, size_t index) {
  return std::span(bytes)
      .subspan(index * PackedDecimal::STORED_SIZE)
      .template first<PackedDecimal::STORED_SIZE>();
}

}  // namespace

double PackedDecimal::Decode(std::span<const uint8_t, STORED_SIZE> bytes) {
  String text;
  for (size_t i = 0; i < MOST_CHARACTERS; ++i) {
    const size_t nibble = (bytes[i / 2] >> NibbleShift(i)) & 0xF;
    if (nibble == END_MARK) break;
    // 13 to 15 stand for no character.
    CheckData(nibble < NIBBLE_CHARACTERS.size());
    text.AppendChar(NIBBLE_CHARACTERS[nibble]);
  }
  return ParseDecimal(text);
}

bool PackedDecimal::Encode(double value, std::span<uint8_t, STORED_SIZE> bytes) {
  if (!std::isfinite(value)) return false;
  char buffer[LONGEST_DOUBLE_TEXT];
  const char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
  std::string_view text(buffer, end - buffer);
  // Dropping digits before the point would change the size of the number, so these and the sign
  // must fit. Decimals beyond the room are cut, not rounded.
  if (std::min(text.find('.'), text.size()) > MOST_CHARACTERS) return false;
  text = text.substr(0, MOST_CHARACTERS);

  std::fill(bytes.begin(), bytes.end(), 0);
  // One turn more than the text has characters writes the end mark. A text that fills the room
  // gets none, and Decode then stops by count. The text -2.5 starts with the bytes A2 B5 C0.
  for (size_t i = 0; i <= text.size() && i < MOST_CHARACTERS; ++i) {
    const size_t nibble = i < text.size() ? NIBBLE_CHARACTERS.find(text[i]) : END_MARK;
    bytes[i / 2] |= static_cast<uint8_t>(nibble << NibbleShift(i));
  }
  return true;
}

ProjectionParams::ProjectionParams() {
  for (int i = 0; i < NUMBER_COUNT; ++i) PackedDecimal::Encode(0, NumberAt(bytes, i));
}

// The bytes are not checked here; a bad nibble raises only in Decode.
ProjectionParams ProjectionParams::Copy(std::span<const uint8_t, STORED_SIZE> stored) {
  ProjectionParams params;
  std::copy(stored.begin(), stored.end(), params.bytes.begin());
  return params;
}

std::optional<ProjectionParams> ProjectionParams::Encode(const ProjectionValues& values) {
  ProjectionParams params;
  const auto numbers = NumbersOf(values);
  for (size_t i = 0; i < numbers.size(); ++i) {
    // One number that does not fit rejects the whole set.
    if (!PackedDecimal::Encode(*numbers[i], NumberAt(params.bytes, i))) return std::nullopt;
  }
  return params;
}

ProjectionValues ProjectionParams::Decode() const {
  ProjectionValues values;
  const auto numbers = NumbersOf(values);
  for (size_t i = 0; i < numbers.size(); ++i) {
    *numbers[i] = PackedDecimal::Decode(NumberAt(bytes, i));
  }
  return values;
}

}  // namespace tarnwick
