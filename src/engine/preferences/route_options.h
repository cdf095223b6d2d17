#pragma once

#include <array>
#include <cstdint>

#include "foundation/store/stored_value.h"

namespace tarnwick {

enum Vehicle : int32_t { VEHICLE_PEDESTRIAN = 0, VEHICLE_CAR = 1 };
enum CalculationKind : int32_t { ROUTE_QUICKEST = 0, ROUTE_SHORTEST = 1 };
enum SpeedUnit : uint8_t { SPEED_UNIT_KMH = 0, SPEED_UNIT_MPH = 1 };
// A complete calculation covers the whole network, after which any departure is answered at once.
// A limited one stops when it meets the departure, and may miss the best way to start.
enum CalculationExtent : uint8_t { EXTENT_COMPLETE = 0, EXTENT_LIMITED = 1 };

inline constexpr int SPEED_GROUP_COUNT = 6;

// How routes are calculated. A default-constructed one holds the program's defaults.
struct RouteOptions {
  auto Fields() {
    return std::tie(vehicle, calculationKind, speedUnit, RESERVED<3>, speeds, calculationExtent,
                    RESERVED<3>);
  }
  bool IsCar() const { return vehicle == VEHICLE_CAR; }
  // All other routes are the shortest.
  bool MinimisesTime() const { return IsCar() && calculationKind == ROUTE_QUICKEST; }

  friend bool operator==(const RouteOptions&, const RouteOptions&) = default;

  Vehicle vehicle = VEHICLE_CAR;
  CalculationKind calculationKind = ROUTE_QUICKEST;
  SpeedUnit speedUnit = SPEED_UNIT_KMH;
  // A car's, in that unit, by road importance: from the smallest streets to the highways.
  std::array<int32_t, SPEED_GROUP_COUNT> speeds = {35, 55, 65, 70, 90, 110};
  CalculationExtent calculationExtent = EXTENT_COMPLETE;
};

// For options read from a file: each field that is out of range takes its default.
RouteOptions RepairRouteOptions(RouteOptions options);

}  // namespace tarnwick
