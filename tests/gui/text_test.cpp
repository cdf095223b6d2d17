/*
 * Checks text output on small canvases: the built-in interface fonts with their wrapping and
 * alignment, and glyph fonts read from a stream. Expected pictures are built pixel by pixel or
 * from simpler calls already checked, then compared with what was drawn. The glyph font tests
 * write a handmade font to a temporary folder and read it back, whole or cut short.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/code_page.h"
#include "foundation/io/input.h"
#include "foundation/locale/built_in_images.h"
#include "gui/graphics/glyph_font.h"
#include "gui/graphics/ui_text.h"
#include "support/expect_fatal.h"
#include "support/graphics/image_file.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

constexpr Colour INK = 0x1234;

TEST(UiText, DrawsEachGlyphAtTheRunningAdvance) {
  const String text = FromUtf8("Wé@i");
  for (int index : {UI_FONT_NORMAL, UI_FONT_LARGE}) {
    const FontResource& font = *UiFont(index);
    CCanvas drawn(90, 24), expected(90, 24);
    DrawUiText(drawn, index, text, 2, 3, INK);
    int x = 2;
    // Characters are single bytes, and é lies above 127, so a signed char would give a negative
    // index.
    for (uint8_t character : text) {
      for (int i = 0; i < font.Advance(character); ++i, ++x) {
        for (int y = 0; y < font.Height(); ++y) {
          if (font.IsInk(character, i, y)) expected.SetPixel(x, 3 + y, INK);
        }
      }
    }
    // Two blank canvases would also be equal, so make sure that something was drawn.
    EXPECT_GT(CountPixels(drawn, INK), 30);
    EXPECT_TRUE(SamePixels(drawn, expected));
    EXPECT_EQ(TextWidth(index, text), x - 2);
    EXPECT_EQ(TextHeight(index, ""), font.Height());
  }
}

TEST(UiText, WrapsAtBlanksAndLineFeeds) {
  const int width = TextWidth(UI_FONT_NORMAL, "one two");
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {{"one two three", {"one two", "three"}},
               {"  incomprehensible a", {"incomprehensible", "a"}},
               {"a\r\nb", {"a", "b"}},
               {"one two  \nb", {"one two", "b"}},
               {"a\n \nb", {"a"}},
               {"", {}}};
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    String rest = c.text;
    for (String line; !(line = NextWrappedLine(UI_FONT_NORMAL, rest, width)).IsEmpty();) {
      lines.push_back(ToUtf8(line));
    }
    EXPECT_EQ(lines, c.lines);
    // A line is 13 pixels high, and empty text has height 0.
    EXPECT_EQ(MeasureWrappedText(UI_FONT_NORMAL, c.text, width).height, 13 * std::ssize(lines));
  }
}

TEST(UiText, AlignsWrappedLines) {
  const int spare = 41 - TextWidth(UI_FONT_NORMAL, "ab");
  for (auto [alignment, x] :
       {std::pair{ALIGN_LEFT, 0}, {ALIGN_CENTRE, spare / 2}, {ALIGN_RIGHT, spare}}) {
    CCanvas drawn(50, 30), expected(50, 30);
    DrawWrappedText(drawn, UI_FONT_NORMAL, "ab\nab", 4, 1, 41, INK, alignment);
    // The second line starts 13 rows below the first, at 1 + 13 = 14.
    for (int y : {1, 14}) DrawUiText(expected, UI_FONT_NORMAL, "ab", 4 + x, y, INK);
    EXPECT_TRUE(SamePixels(drawn, expected));
  }
}

// Empty glyphs but for a 2 x 11 one at 1 and a 10 x 2 one at 200. The latter has the pixels (0, 0)
// and (9, 1), and a stray bit in its padding.
std::vector<uint8_t> StoredFont() {
  std::vector<uint8_t> bytes = {0, 0, 2, 11};
  // Each glyph is a width, a height and its rows padded to whole bytes. Glyph 1 needs 11 bytes for
  // its rows, and glyphs 2 to 199 are a pair of zeros each.
  bytes.resize(bytes.size() + 11 + 2 * 198);
  // The lowest bit is the leftmost pixel. In the second row 0x82 sets bit 1 of the second byte,
  // which is column 9, and bit 7, which is column 15 and beyond the width of 10.
  for (uint8_t byte : {10, 2, 0x01, 0x00, 0x00, 0x82}) bytes.push_back(byte);
  bytes.resize(bytes.size() + 2 * 55);
  return bytes;
}

ObjectRef<CGlyphFont> ReadStored(const TempFolder& folder, std::span<const uint8_t> bytes) {
  WriteFileBytes(folder.Native("font"), bytes);
  return ReadGlyphFont(*CStreamReader::FromPath(folder.Path("font")));
}

TEST(GlyphFont, TurnsAndThickensStoredGlyphs) {
  const TempFolder folder;
  const ObjectRef<CGlyphFont> font = ReadStored(folder, StoredFont());
  EXPECT_EQ(font->GetCharWidth('\xC8'), 10);
  // The height is that of the tallest glyph, not of the one drawn here.
  EXPECT_EQ(font->Height(), 11);
  const struct {
    int orientation;
    std::vector<Point> pixels;
  } cases[] = {{TEXT_HORIZONTAL, {{0, 0}, {9, 1}}},
               {TEXT_UPWARDS, {{0, 9}, {1, 0}}},
               {TEXT_DOWNWARDS, {{10, 0}, {9, 9}}},
               {3, {}}};
  for (const auto& c : cases) {
    for (int halo : {0, 1}) {
      CCanvas drawn(20, 20), expected(20, 20);
      drawn.SetOrigin(-2, 3);
      font->SetStyle(c.orientation, INK);
      halo ? font->DrawCharThick(drawn, 2, 1, '\xC8') : font->DrawChar(drawn, 2, 1, '\xC8');
      // Position (2, 1) with the origin (-2, 3) is (0, 4) on the canvas. The halo widens each
      // pixel to 3 x 3.
      for (Point p : c.pixels) expected.FillRect(RectAround(p, p).Moved(0, 4).Grown(halo), INK);
      EXPECT_TRUE(SamePixels(drawn, expected)) << c.orientation << ", halo " << halo;
    }
  }
}

TEST(GlyphFont, AFontThatEndsEarlyIsCorrupt) {
  const TempFolder folder;
  const std::vector<uint8_t> bytes = StoredFont();
  // Nine bytes end within the rows of glyph 1; one byte less than the whole cuts off the height of
  // the last glyph.
  for (size_t size : {size_t{9}, bytes.size() - 1}) {
    EXPECT_FATAL(ReadStored(folder, std::span(bytes).first(size)), FATAL_DATA_CORRUPT);
  }
}

}  // namespace
}  // namespace tarnwick
