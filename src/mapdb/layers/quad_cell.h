#pragma once

#include <cstdint>

#include "foundation/core/geometry.h"

namespace tarnwick {

// The deepest quadtree whose far edge still fits a coordinate.
inline constexpr int MAX_QUAD_DEPTH = 30;

// A square of a layer's quadtree: its north-west corner in map units, and the side 2^level.
struct QuadCell {
  constexpr int32_t Side() const { return 1 << level; }
  // The far edges belong to the cell, so neighbours share their border.
  constexpr Rect Bounds() const { return {x, y, x + Side(), y + Side()}; }

  // The following need a level above 0. Quadrants are 0 north-west, 1 north-east, 2 south-west and
  // 3 south-east.
  constexpr Point Centre() const { return {x + Side() / 2, y + Side() / 2}; }
  constexpr QuadCell Child(int quadrant) const {
    return {(quadrant & 1) ? Centre().x : x, (quadrant & 2) ? Centre().y : y, level - 1};
  }

  friend constexpr bool operator==(const QuadCell&, const QuadCell&) = default;

  int32_t x = 0;
  int32_t y = 0;
  int level = 0;
};

}  // namespace tarnwick
