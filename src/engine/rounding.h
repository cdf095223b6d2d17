#pragma once

#include <cstdint>

#include "foundation/core/math.h"

namespace tarnwick {

// The nearest multiple of the step, for a value that is not negative. Halves round up.
constexpr int32_t RoundToStep(int32_t value, int32_t step) {
  const int32_t excess = value % step;
  return ClampToInt32(int64_t{value} - excess + (2 * excess >= step ? step : 0));
}

// Map units as whole metres, and hundredths of a second as whole seconds.
constexpr int32_t RoundTenth(int32_t map_units) { return RoundToStep(map_units, 10) / 10; }
constexpr int32_t RoundToSeconds(int32_t hundredths) { return RoundToStep(hundredths, 100) / 100; }

}  // namespace tarnwick
