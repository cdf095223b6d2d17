#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarnwick {

// One checked NMEA 0183 sentence as its comma-separated fields; field 0 is its name. It points into
// the line that it was made from.
class NmeaSentence {
 public:
  // Nothing unless the line begins with "$GP" and its checksum, if it has one, is right.
  static std::optional<NmeaSentence> FromLine(std::string_view line);

  // Whether its three letters after the talker are these, in either case.
  bool IsKind(std::string_view capitals) const;
  int FieldCount() const;
  // Empty beyond the last field.
  std::string_view Field(int index) const;
  // The field's first character as a capital; NUL for an empty field.
  char Initial(int index) const;

 private:
  explicit NmeaSentence(std::string_view text) : text_(text) {}

  std::string_view text_;  // without checksum and line end
};

// Digits only, and few enough for 32 bits. An empty field gives `when_empty`.
std::optional<int32_t> ParseNmeaInteger(std::string_view field, int32_t when_empty);
// Digits with at most one '.'; the whole part must fit 32 bits.
std::optional<double> ParseNmeaDecimal(std::string_view field);

}  // namespace tarnwick
