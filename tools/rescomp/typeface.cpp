/*
 * Opens a font through FreeType and turns single characters into lists of set pixels, placed
 * relative to the pen and the baseline. Faults in either step come out as exceptions.
 */
#include "rescomp/typeface.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <stdexcept>

namespace tarnwick::rescomp {

namespace {

// FreeType measures in 64ths of a pixel.
constexpr int UNITS_PER_PIXEL = 64;

FT_Library StartFreeType() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  return library;
}

}  // namespace

Typeface::Typeface(const std::string& path, int pixel_size)
    : library_(StartFreeType(), FT_Done_FreeType) {
  // If this body throws, library_ is already built, so its deleter still frees FreeType along with
  // the face.
  if (FT_New_Face(library_.get(), path.c_str(), 0, &face_) != 0) {
    throw std::runtime_error("cannot read the font " + path + "; is its package installed?");
  }
  const FT_Error error =
      pixel_size == 0 ? FT_Select_Size(face_, 0) : FT_Set_Pixel_Sizes(face_, 0, pixel_size);
  if (error != 0) throw std::runtime_error(path + " does not come in that size");
}

Glyph Typeface::Render(char32_t code_point) const {
  const FT_UInt index = FT_Get_Char_Index(face_, code_point);
  if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0 ||
      face_->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
    throw std::runtime_error("the font lacks character " + std::to_string(code_point));
  }
  const FT_GlyphSlotRec& slot = *face_->glyph;
  // Ink left of the pen is shifted to column 0 and the advance grows by the same amount: a
  // bitmap_left of -2 moves the dots and the next glyph by 2.
  const int left = std::max(slot.bitmap_left, 0);
  Glyph glyph{.advance = static_cast<int>(slot.advance.x + UNITS_PER_PIXEL / 2) / UNITS_PER_PIXEL};
  glyph.advance += left - slot.bitmap_left;
  for (int y = 0; y < static_cast<int>(slot.bitmap.rows); ++y) {
    for (int x = 0; x < static_cast<int>(slot.bitmap.width); ++x) {
      // Rows are `pitch` bytes apart, with the leftmost pixel in the highest bit: x = 10 tests
      // 0x20 of the second byte.
      if ((slot.bitmap.buffer[y * slot.bitmap.pitch + x / 8] & (0x80 >> (x % 8))) == 0) continue;
      glyph.ink.push_back({left + x, y - slot.bitmap_top});
      glyph.advance = std::max(glyph.advance, left + x + 1);
    }
  }
  return glyph;
}

}  // namespace tarnwick::rescomp
