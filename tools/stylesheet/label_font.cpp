/*
 * Renders all glyphs first to find the rows that their ink spans, then copies each into a mask of
 * that common height.
 */
#include "stylesheet/label_font.h"

#include <algorithm>
#include <array>

#include "rescomp/code_page.h"
#include "rescomp/typeface.h"

namespace tarnwick {

ObjectRef<CGlyphFont> MakeLabelFont(const std::string& path, int pixel_size) {
  const rescomp::Typeface typeface(path, pixel_size);
  std::array<rescomp::Glyph, CGlyphFont::GLYPH_COUNT> glyphs;
  int top = 0;
  int bottom = 0;
  for (int code = 0; code < CGlyphFont::GLYPH_COUNT; ++code) {
    glyphs[code] = typeface.Render(rescomp::PrintableCodePoint(code).value_or(' '));
    for (const rescomp::Glyph::Dot& dot : glyphs[code].ink) {
      top = std::min(top, dot.y);
      bottom = std::max(bottom, dot.y);
    }
  }

  const auto font = MakeRef<CGlyphFont>();
  for (int code = 0; code < CGlyphFont::GLYPH_COUNT; ++code) {
    // Ink from row -9 to row 3 makes 13 rows, with row 0 at 9. A glyph without advance still gets
    // one column.
    const auto mask = MakeRef<CBitMask>(std::max(glyphs[code].advance, 1), bottom - top + 1);
    for (const rescomp::Glyph::Dot& dot : glyphs[code].ink) {
      // The lowest bit is the leftmost dot: x = 10 sets bit 2 of byte 1.
      mask->Bits()[(dot.y - top) * mask->BytesPerRow() + dot.x / 8] |= 1 << (dot.x % 8);
    }
    font->SetGlyph(code, mask);
  }
  return font;
}

}  // namespace tarnwick
