/*
 * Measures and draws text with font items whose glyph rows are packed in 16-bit words. Items pass
 * through AsFont before their font data is touched, and both measuring and drawing move on by the
 * same per-character advance. Only set bits are painted, so the background shows through.
 */
#include "gui/graphics/font.h"

#include <bit>

#include "foundation/core/fatal.h"

namespace tarnwick {
namespace {

constexpr int BITS_PER_WORD = 16;
constexpr uint16_t LEFTMOST_BIT = 0x8000;

// Null for an item that is no font.
const FontResource* AsFont(const ResourceItem* item) {
  // The tag must be tested before the cast, as it is what tells a font from other items.
  return item && item->tag == RESOURCE_FONT ? static_cast<const FontResource*>(item) : nullptr;
}

void DrawGlyph(CCanvas& canvas, const FontResource& font, uint8_t character, int x, int y,
               Colour colour) {
  const int advance = font.Advance(character);
  const uint16_t* word = font.Rows(character);
  for (int row = 0; row < font.Height(); ++row) {
    for (int first = 0; first < font.WordsPerRow() * BITS_PER_WORD; first += BITS_PER_WORD) {
      // The word pointer moves on even for a blank word, which keeps it in step with the rows. The
      // highest bit is the leftmost pixel: 0xA000 paints columns 0 and 2.
      for (uint16_t bits = *word++; bits != 0;) {
        const int bit = std::countl_zero(bits);
        // Bits at or beyond the advance are not drawn.
        if (first + bit < advance) canvas.SetPixel(x + first + bit, y + row, colour);
        bits ^= LEFTMOST_BIT >> bit;
      }
    }
  }
}

}  // namespace

TextSize FontCharSize(const ResourceItem* font, char character) {
  return FontTextSize(font, &character, 1);
}

TextSize FontTextSize(const ResourceItem* item, const char* text, int length) {
  const FontResource* font = AsFont(item);
  if (!font) {
    DebugTrap();
    return {};
  }
  TextSize size = {0, font->Height()};
  if (font->max_width == 0) return size;
  for (int i = 0; i < length; ++i) size.width += font->Advance(text[i]);
  return size;
}

void FontDrawChar(CCanvas& canvas, const ResourceItem* item, char character, int x, int y,
                  Colour colour) {
  if (const FontResource* font = AsFont(item)) DrawGlyph(canvas, *font, character, x, y, colour);
}

void FontDrawText(CCanvas& canvas, const ResourceItem* item, const char* text, int length, int x,
                  int y, Colour colour) {
  const FontResource* font = AsFont(item);
  if (!font) return DebugTrap();
  for (int i = 0; i < length; ++i) {
    DrawGlyph(canvas, *font, text[i], x, y, colour);
    x += font->Advance(text[i]);
  }
}

}  // namespace tarnwick
