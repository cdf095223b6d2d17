/*
 * Holds, draws and reads one-bit glyphs for text in three directions. Both drawing methods go
 * through ForEachPixel, which finds the set bits of a glyph and turns them into canvas points for
 * the current orientation. Reading fills a font through SetGlyph, so its metrics grow along with
 * the glyphs.
 */
#include "gui/graphics/glyph_font.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "foundation/core/fatal.h"
#include "foundation/io/input.h"

namespace tarnwick {
namespace {

// Glyphs are mostly clear, so this goes from one set bit straight to the next.
template <typename Visit>
void ForEachSetBit(const CBitMask& glyph, Visit visit) {
  const uint8_t* byte = glyph.Bits().data();
  for (int row = 0; row < glyph.Height(); ++row) {
    for (int first = 0; first < glyph.Width(); first += 8) {
      // The lowest bit is the leftmost pixel, and each pass clears the lowest set bit. Rows take
      // whole bytes: at width 10, a second byte of 0x05 gives columns 8 and 10, and 10 is dropped
      // as padding.
      for (unsigned bits = *byte++; bits != 0; bits &= bits - 1) {
        const int column = first + std::countr_zero(bits);
        if (column < glyph.Width()) visit(column, row);
      }
    }
  }
}

}  // namespace

CGlyphFont::CGlyphFont() {
  // Every slot must hold a glyph, since measuring and drawing use them without a test for null.
  for (ObjectRef<CBitMask>& glyph : glyphs_) glyph = MakeRef<CBitMask>(1, 1);
}

void CGlyphFont::SetGlyph(int character, ObjectRef<CBitMask> glyph) {
  // The glyph is measured before it is moved into its slot; it must not be null.
  max_width_ = std::max(max_width_, glyph->Width());
  height_ = std::max(height_, glyph->Height());
  glyphs_[character & 0xFF] = std::move(glyph);
}

void CGlyphFont::SetStyle(int orientation, Colour colour) {
  orientation_ = orientation;
  colour_ = colour;
}

template <typename Plot>
void CGlyphFont::ForEachPixel(int x, int y, int character, Plot plot) const {
  const CBitMask& glyph = *glyphs_[character & 0xFF];
  const auto place = [&](int dx, int dy) { plot(Point{x, y} + Point{dx, dy}); };
  if (orientation_ == TEXT_HORIZONTAL) {
    ForEachSetBit(glyph, place);
  } else if (orientation_ == TEXT_UPWARDS) {
    // Column 0 goes to the bottom of the cell: at width 6, column 0 of row 2 lands at (2, 5).
    ForEachSetBit(glyph, [&](int column, int row) { place(row, glyph.Width() - 1 - column); });
  } else if (orientation_ == TEXT_DOWNWARDS) {
    // The font's height is used, not the glyph's, so that the top rows of short and tall glyphs
    // line up on the right.
    ForEachSetBit(glyph, [&](int column, int row) { place(height_ - 1 - row, column); });
  }
}

void CGlyphFont::DrawChar(CCanvas& canvas, int x, int y, int character) const {
  ForEachPixel(x, y, character, [&](Point at) { canvas.SetPixel(at.x, at.y, colour_); });
}

void CGlyphFont::DrawCharThick(CCanvas& canvas, int x, int y, int character) const {
  CSurface& surface = canvas.Surface();
  if (surface.ClipRect().IsEmpty()) return;
  const Rect near_clip = surface.ClipRect().Grown(1);
  const Rect well_inside = surface.ClipRect().Grown(-1);
  ForEachPixel(x, y, character, [&](Point at) {
    // The clip rectangle is in surface coordinates, so the origin is added before the tests.
    at = at + canvas.Origin();
    // With a clip of 0 to 99, a centre from 1 to 98 has its whole block inside and is written
    // directly. A centre at -1 or 100 still touches the clip and takes the clipped fill.
    if (PointInRect(at, well_inside)) {
      for (int row = at.y - 1; row <= at.y + 1; ++row) {
        Colour* centre = surface.Row(row) + at.x;
        centre[-1] = centre[0] = centre[1] = colour_;
      }
    } else if (PointInRect(at, near_clip)) {
      SurfaceFillRect(surface, at.x - 1, at.y - 1, at.x + 1, at.y + 1, colour_);
    }
  });
}

ObjectRef<CBitMask> ReadGlyphRecord(CInput& input) {
  const std::optional<uint8_t> width = ReadByte(input);
  const std::optional<uint8_t> height = ReadByte(input);
  CheckData(width && height);
  auto glyph = MakeRef<CBitMask>(*width, *height);
  // The mask decides how many bytes to read. With sides of one byte each, a damaged record cannot
  // ask for a large allocation.
  const auto size = static_cast<int32_t>(glyph->Bits().size());
  CheckData(InputRead(input, glyph->Bits().data(), size) == size);
  return glyph;
}

ObjectRef<CGlyphFont> ReadGlyphFont(CInput& input) {
  auto font = MakeRef<CGlyphFont>();
  for (int character = 0; character < CGlyphFont::GLYPH_COUNT; ++character) {
    font->SetGlyph(character, ReadGlyphRecord(input));
  }
  return font;
}

}  // namespace tarnwick
