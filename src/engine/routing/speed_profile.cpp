/*
 * Turns the options' speeds into one speed in km/h for each road class, and speeds into travel
 * times.
 */
#include "engine/routing/speed_profile.h"

#include <algorithm>

#include "foundation/core/math.h"

namespace tarnwick {

int32_t ConvertMphToKmh(int32_t mph) {
  constexpr double KILOMETRES_PER_MILE = 1.609344;
  constexpr int32_t SLOWEST = 20;
  constexpr int32_t FASTEST = 200;
  // 60 mph is 96.56 and becomes 97; 10 mph is 16.09 and is raised to 20.
  return std::clamp(RoundToInt(mph * KILOMETRES_PER_MILE), SLOWEST, FASTEST);
}

int32_t TravelTimeAtSpeed(int32_t speed, int32_t distance) {
  // The product is made in 64 bits, as it can exceed 32 before the division.
  return speed > 0 ? ClampToInt32(int64_t{distance} * UNIT_TIME_AT_ONE_KMH / speed) : 0;
}

void CSpeedProfile::SetOptions(const RouteOptions& options) {
  for (int road_class = 0; road_class < ROAD_CLASS_COUNT; ++road_class) {
    int32_t speed = options.speeds[RoadClassImportance(road_class)];
    if (options.speedUnit == SPEED_UNIT_MPH) speed = ConvertMphToKmh(speed);
    speeds_[road_class] = options.IsCar() ? speed : WALKING_SPEED;
  }
}

}  // namespace tarnwick
