#pragma once

#include <array>

#include "foundation/core/object.h"
#include "gui/graphics/bit_mask.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

class CInput;

// Which way a glyph font reads. Any other value draws nothing.
inline constexpr int TEXT_UPWARDS = 0;
inline constexpr int TEXT_HORIZONTAL = 1;
inline constexpr int TEXT_DOWNWARDS = 2;

// A font for map labels: 256 one-bit glyphs, drawn in the font's current orientation and colour.
// Only the low 8 bits of a character count, so a plain `char` may be passed.
class CGlyphFont : public CObject {
 public:
  static constexpr int GLYPH_COUNT = 256;

  // Empty 1 x 1 glyphs, horizontal and black.
  CGlyphFont();

  ObjectRef<CBitMask> GetGlyph(int character) const { return glyphs_[character & 0xFF]; }
  // MaxWidth and Height grow to hold the glyph; they never shrink.
  void SetGlyph(int character, ObjectRef<CBitMask> glyph);

  // The width of the widest and the height of the tallest glyph.
  int MaxWidth() const { return max_width_; }
  int Height() const { return height_; }
  // How far a character advances along the text.
  int GetCharWidth(int character) const { return glyphs_[character & 0xFF]->Width(); }

  int Orientation() const { return orientation_; }
  void SetStyle(int orientation, Colour colour);

  // (x, y) is the top-left corner of the character's cell as it lies on the canvas.
  void DrawChar(CCanvas& canvas, int x, int y, int character) const;
  // Draws every pixel as a 3 x 3 block: the halo under a label.
  void DrawCharThick(CCanvas& canvas, int x, int y, int character) const;

 private:
  template <typename Plot>
  void ForEachPixel(int x, int y, int character, Plot plot) const;

  std::array<ObjectRef<CBitMask>, GLYPH_COUNT> glyphs_;
  int max_width_ = 1;
  int height_ = 1;
  int orientation_ = TEXT_HORIZONTAL;
  Colour colour_ = RGB565_BLACK;
};

// A stored glyph is its width and height, one byte each, then its rows as CBitMask holds them; a
// stored font is 256 glyphs. Input that ends early raises FATAL_DATA_CORRUPT.
ObjectRef<CBitMask> ReadGlyphRecord(CInput& input);
ObjectRef<CGlyphFont> ReadGlyphFont(CInput& input);

}  // namespace tarnwick
