// The twelve numbers that define a map's projection, as stored and as values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarnwick {

// A decimal number as text, one character per nibble.
struct PackedDecimal {
  static constexpr int STORED_SIZE = 16;

  // Raises FATAL_DATA_CORRUPT for a nibble that is no character.
  static double Decode(std::span<const uint8_t, STORED_SIZE> bytes);
  // The shortest text that names the value, cut to 32 characters. False, with the bytes unchanged,
  // when the value is not finite or its whole part is too long.
  static bool Encode(double value, std::span<uint8_t, STORED_SIZE> bytes);
};

// In degrees; west and south are negative. All four edges belong to it.
struct GeoBounds {
  bool Contains(double longitude, double latitude) const {
    return west <= longitude && longitude <= east && south <= latitude && latitude <= north;
  }

  double west = 0;
  double south = 0;
  double east = 0;
  double north = 0;
};

// A Lambert conformal conic projection and the map's bounds, in metres and degrees.
struct ProjectionValues {
  double semi_major_axis = 0;
  double eccentricity = 0;  // not squared
  double false_easting = 0;
  double false_northing = 0;
  double central_meridian = 0;
  double origin_latitude = 0;
  double first_parallel = 0;
  double second_parallel = 0;  // must differ from the first
  GeoBounds bounds;
};

// The stored form. Maps hand it on byte for byte, so that a cut-out has its source's coordinates.
struct ProjectionParams {
  static constexpr int NUMBER_COUNT = 12;
  static constexpr int STORED_SIZE = NUMBER_COUNT * PackedDecimal::STORED_SIZE;

  // All numbers zero.
  ProjectionParams();
  static ProjectionParams Copy(std::span<const uint8_t, STORED_SIZE> stored);
  // Nothing when one of the values cannot be written.
  static std::optional<ProjectionParams> Encode(const ProjectionValues& values);
  ProjectionValues Decode() const;

  friend bool operator==(const ProjectionParams&, const ProjectionParams&) = default;

  std::array<uint8_t, STORED_SIZE> bytes = {};
};

}  // namespace tarnwick
