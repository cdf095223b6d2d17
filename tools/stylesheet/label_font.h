#pragma once

#include <string>

#include "gui/graphics/glyph_font.h"

namespace tarnwick {

// The code page's characters from a font file, all in cells of one height with the baseline on one
// row. A `pixel_size` of 0 takes the one size of a bitmap font. Throws std::runtime_error.
ObjectRef<CGlyphFont> MakeLabelFont(const std::string& path, int pixel_size);

}  // namespace tarnwick
