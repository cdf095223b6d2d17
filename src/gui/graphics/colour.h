#pragma once

#include <cstdint>

namespace tarnwick {

// An RGB565 pixel value: red in bits 11-15, green in bits 5-10, blue in bits 0-4.
using Colour = uint16_t;

// Packs three components of 0 to 255.
constexpr Colour PackRgb565(int red, int green, int blue) {
  return static_cast<Colour>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}

inline constexpr Colour RGB565_BLACK = PackRgb565(0, 0, 0);
inline constexpr Colour RGB565_WHITE = PackRgb565(255, 255, 255);

}  // namespace tarnwick
