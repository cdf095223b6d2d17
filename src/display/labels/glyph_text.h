// Texts in a glyph font, in its current orientation and colour. `at` is the top-left corner of the
// text as it lies on the canvas.
#pragma once

#include <string_view>

#include "gui/graphics/font.h"
#include "gui/graphics/glyph_font.h"

namespace tarnwick {

// The length of the text in its reading direction.
int GlyphTextLength(const CGlyphFont& font, std::string_view text);
TextSize MeasureGlyphText(const CGlyphFont& font, std::string_view text);

void DrawGlyphText(const CGlyphFont& font, CCanvas& canvas, Point at, std::string_view text);
// The halo.
void DrawGlyphTextThick(const CGlyphFont& font, CCanvas& canvas, Point at, std::string_view text);

}  // namespace tarnwick
