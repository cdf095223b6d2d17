// What a GPS receiver reports, as plain values. Default-constructed ones are "cleared".
#pragma once

#include <array>
#include <cstdint>

namespace tarnwick {

inline constexpr int MAX_SATELLITES = 12;

struct GpsFix {
  friend bool operator==(const GpsFix&, const GpsFix&) = default;

  bool valid = false;    // a position has been received
  double longitude = 0;  // degrees, west negative
  double latitude = 0;   // degrees, south negative
  bool satellites_valid = false;
  int32_t satellites_used = 0;
  bool moving = false;
  double speed = 0;   // tenths of a metre per second
  double course = 0;  // radians clockwise from north, in (-pi, pi]; kept while not moving
};

enum FixKind : int { FIX_NONE, FIX_2D, FIX_3D };

struct GpsSatellite {
  static constexpr int32_t UNKNOWN = -1;

  friend bool operator==(const GpsSatellite&, const GpsSatellite&) = default;

  int32_t number = 0;  // or UNKNOWN
  int32_t signal = 0;  // signal-to-noise value as reported, or UNKNOWN
  bool used = false;   // in the fix
};

// The satellites in view, by ascending number.
struct GpsSatellites {
  FixKind fix_kind = FIX_NONE;
  int32_t count = 0;
  std::array<GpsSatellite, MAX_SATELLITES> entries = {};
};

enum GpsState : int {
  GPS_STATE_OFF,
  GPS_STATE_ENABLED,    // the port is not open; it is tried again at every poll
  GPS_STATE_PORT_OPEN,  // no valid sentence yet
  GPS_STATE_RECEIVING,
};

}  // namespace tarnwick
