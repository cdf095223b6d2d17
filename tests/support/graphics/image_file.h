// Looking at what was drawn, and comparing it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>

#include "gui/graphics/canvas.h"

namespace tarnwick {

// Red, green and blue, each spread over 0 to 255.
std::array<uint8_t, 3> UnpackRgb565(Colour colour);

// Writes the whole surface as a PNG file, each pixel as a square of `scale` pixels.
void WritePng(const CSurface& surface, const std::filesystem::path& path, int scale = 1);
inline void WritePng(const CCanvas& canvas, const std::filesystem::path& path, int scale = 1) {
  WritePng(canvas.Surface(), path, scale);
}

// For EXPECT_TRUE: names the first pixel in which two surfaces differ.
testing::AssertionResult SamePixels(const CCanvas& actual, const CCanvas& expected);

int CountPixels(const CCanvas& canvas, Colour colour);

}  // namespace tarnwick
