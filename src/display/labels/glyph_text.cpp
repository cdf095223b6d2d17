/*
 * Walks a text glyph by glyph and lets the caller's function draw each one, so that plain text and
 * halo share the same positions. Measuring adds up the same character widths and swaps width and
 * height for vertical text.
 */
#include "display/labels/glyph_text.h"

namespace tarnwick {
namespace {

template <typename Draw>
void ForEachGlyph(const CGlyphFont& font, Point at, std::string_view text, Draw draw) {
  // The walk goes right or down, starting at the top-left corner. Upward text has its last
  // character at the top, so "AB" is drawn as B and then A below it.
  const bool upwards = font.Orientation() == TEXT_UPWARDS;
  int32_t& along = font.Orientation() == TEXT_HORIZONTAL ? at.x : at.y;
  for (size_t i = 0; i < text.size(); ++i) {
    const char character = text[upwards ? text.size() - 1 - i : i];
    draw(at, character);
    along += font.GetCharWidth(character);
  }
}

}  // namespace

int GlyphTextLength(const CGlyphFont& font, std::string_view text) {
  int length = 0;
  for (const char character : text) length += font.GetCharWidth(character);
  return length;
}

TextSize MeasureGlyphText(const CGlyphFont& font, std::string_view text) {
  const int length = GlyphTextLength(font, text);
  return font.Orientation() == TEXT_HORIZONTAL ? TextSize{length, font.Height()}
                                               : TextSize{font.Height(), length};
}

void DrawGlyphText(const CGlyphFont& font, CCanvas& canvas, Point at, std::string_view text) {
  ForEachGlyph(font, at, text, [&](Point p, char c) { font.DrawChar(canvas, p.x, p.y, c); });
}

void DrawGlyphTextThick(const CGlyphFont& font, CCanvas& canvas, Point at, std::string_view text) {
  ForEachGlyph(font, at, text, [&](Point p, char c) { font.DrawCharThick(canvas, p.x, p.y, c); });
}

}  // namespace tarnwick
