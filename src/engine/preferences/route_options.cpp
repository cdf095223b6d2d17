/*
 * Checks a copy of the options field by field, so one bad value costs its own default and leaves
 * the others alone.
 */
#include "engine/preferences/route_options.h"

#include "engine/preferences/keep_in_range.h"

namespace tarnwick {
namespace {

constexpr int32_t HIGHEST_SPEED = 255;

}  // namespace

RouteOptions RepairRouteOptions(RouteOptions options) {
  constexpr RouteOptions DEFAULTS;
  KeepInRange(options.vehicle, VEHICLE_PEDESTRIAN, VEHICLE_CAR, DEFAULTS.vehicle);
  KeepInRange(options.calculationKind, ROUTE_QUICKEST, ROUTE_SHORTEST, DEFAULTS.calculationKind);
  KeepInRange(options.speedUnit, SPEED_UNIT_KMH, SPEED_UNIT_MPH, DEFAULTS.speedUnit);
  KeepInRange(options.calculationExtent, EXTENT_COMPLETE, EXTENT_LIMITED,
              DEFAULTS.calculationExtent);
  for (int group = 0; group < SPEED_GROUP_COUNT; ++group) {
    // Zero is out of range too: stored speeds starting 0, 55, 300 become 35, 55, 65.
    KeepInRange(options.speeds[group], 1, HIGHEST_SPEED, DEFAULTS.speeds[group]);
  }
  return options;
}

}  // namespace tarnwick
