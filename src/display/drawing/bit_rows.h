#pragma once

#include <cstdint>
#include <span>

#include "gui/graphics/canvas.h"

namespace tarnwick {

inline constexpr int MIRROR_VERTICALLY = 1;
inline constexpr int MIRROR_HORIZONTALLY = 2;

// Plots the set bits of a picture of at most 16 columns, whose leftmost pixel is a row's highest
// bit. `at` is its top-left corner.
void DrawBitRows(CCanvas& canvas, std::span<const uint16_t> rows, Point at, int width, int flags,
                 Colour colour);

}  // namespace tarnwick
