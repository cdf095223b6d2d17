#pragma once

#include <cstdint>

#include "foundation/core/string.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

// The bytes of one row of pixels, padded to `alignment` bits.
constexpr int64_t BmpRowBytes(int64_t width, int bits, int alignment) {
  return (width * bits + alignment - 1) / alignment * (alignment / 8);
}

// Reads a BMP file of 1, 4, 8, 16, 24 or 32 bits per pixel, plain or with bit fields. Null when the
// file cannot be read, is compressed, is damaged or is no BMP file; nothing is shown to the user.
ObjectRef<CCanvas> LoadBmpFile(const String& path);

}  // namespace tarnwick
