// Speeds are in km/h, distances in map units and times in hundredths of a second.
#pragma once

#include <array>
#include <cstdint>

#include "engine/preferences/route_options.h"
#include "mapdb/roads/segment_record.h"

namespace tarnwick {

inline constexpr int32_t WALKING_SPEED = 5;
// How long a map unit takes at 1 km/h.
inline constexpr int32_t UNIT_TIME_AT_ONE_KMH = 36;

// Rounded, and kept within 20 to 200.
int32_t ConvertMphToKmh(int32_t mph);

// Truncated; 0 at speed 0.
int32_t TravelTimeAtSpeed(int32_t speed, int32_t distance);

// The speed of the options' vehicle on each class of road.
class CSpeedProfile {
 public:
  explicit CSpeedProfile(const RouteOptions& options = {}) { SetOptions(options); }

  void SetOptions(const RouteOptions& options);

  int32_t Speed(int road_class) const { return speeds_[road_class]; }
  int32_t TravelTime(int32_t distance, int road_class) const {
    return TravelTimeAtSpeed(Speed(road_class), distance);
  }

 private:
  std::array<int32_t, ROAD_CLASS_COUNT> speeds_ = {};
};

}  // namespace tarnwick
