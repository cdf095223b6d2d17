/*
 * Sets up the cost arithmetic for one set of options. SetOptions derives a factor for each road
 * class from its speed, or the neutral factor 1 when distance is minimised.
 */
#include "engine/routing/route_cost_model.h"

namespace tarnwick {

CostFactor TimeFactorAtSpeed(int32_t speed) {
  constexpr uint16_t LAST_SHIFT = 31;
  CostFactor best = {.multiplier = 0};
  if (speed <= 0) return best;

  int64_t least_error = INT64_MAX;
  for (uint16_t shift = 0; shift <= LAST_SHIFT; ++shift) {
    const int64_t scaled = int64_t{UNIT_TIME_AT_ONE_KMH} << shift;
    const int64_t multiplier = scaled / speed;
    // In units of 1 / (speed * 2^LAST_SHIFT), in which equal errors compare equal.
    const int64_t error = (scaled % speed) << (LAST_SHIFT - shift);
    // Above 36 km/h the small shifts give multiplier 0 and are passed over. Speed 72 first fits at
    // shift 1, as 72 / 72 = 1 with error 0, and no later shift beats that.
    if (multiplier == 0 || multiplier > UINT16_MAX || error >= least_error) continue;
    least_error = error;
    best = {static_cast<uint16_t>(multiplier), shift};
  }
  return best;
}

void CRouteCostModel::SetOptions(const RouteOptions& options) {
  time_costs_ = options.MinimisesTime();
  speeds_.SetOptions(options);
  for (int road_class = 0; road_class < ROAD_CLASS_COUNT; ++road_class) {
    factors_[road_class] =
        time_costs_ ? TimeFactorAtSpeed(speeds_.Speed(road_class)) : CostFactor();
  }
}

}  // namespace tarnwick
