/*
 * Checks the pictures and fonts built into the program by their pixels: sizes, transparency, the
 * side an arrow leans to, and which glyphs have ink. PixelsOf and GlyphArt turn a picture or a
 * character into a value that can be compared or searched. The last test damages the bytes of a
 * valid bitmap to see that they are refused.
 */
#include "foundation/locale/built_in_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "foundation/core/code_page.h"
#include "foundation/locale/messages.h"
#include "resources/resource_data.h"

namespace tarnwick {
namespace {

std::vector<uint16_t> PixelsOf(const ResourceBitmap* bitmap) {
  // Relies on rows that follow each other without padding.
  return {bitmap->Pixels(), bitmap->Pixels() + bitmap->Width() * bitmap->Height()};
}

TEST(BuiltInImages, ListsHoldDistinctPicturesOfTheSizeAndTransparencyThatCallersExpect) {
  const struct {
    const uint32_t* data;
    uint32_t count;
    int size;
    uint16_t key;
    // True asks for at least one pixel in the key colour, false for none at all.
    bool keyed;
  } lists[] = {{resource_data::MESSAGE_BOX_ICONS, 4, 32, BITMAP_KEY_COLOUR, true},
               {resource_data::DIR_ICONS, 7, 16, BITMAP_KEY_COLOUR, true},
               {resource_data::POI_ICONS, 18, 16, BITMAP_KEY_COLOUR, false},
               {resource_data::SEARCH_KIND_ICONS, 8, 16, BITMAP_KEY_COLOUR, false},
               {resource_data::PICTOGRAMS, 20, 55, PICTOGRAM_KEY_COLOUR, true}};
  for (const auto& list : lists) {
    // The count must match before items are fetched by index.
    ASSERT_EQ(ResListAt(list.data)->count, list.count);
    std::set<std::vector<uint16_t>> pictures;
    for (uint32_t i = 0; i < list.count; ++i) {
      SCOPED_TRACE(testing::Message() << "item " << i << " of " << list.count);
      const auto* bitmap = ResGetItem<ResourceBitmap>(ResListAt(list.data), i);
      EXPECT_EQ(bitmap->Width(), list.size);
      EXPECT_EQ(bitmap->Height(), list.size);
      EXPECT_EQ(std::ranges::count(PixelsOf(bitmap), list.key) > 0, list.keyed);
      // Inserting fails for a picture already in the set, so a duplicate within one list is
      // caught.
      EXPECT_TRUE(pictures.insert(PixelsOf(bitmap)).second);
    }
  }
}

// Which way the white arrow leans in the top rows.
double MeanColumnOfWhite(const ResourceBitmap* bitmap, int rows) {
  // The result is the mean column of the white pixels in the first rows. With no white pixel it is
  // 0/0, not a number, and then both comparisons of the caller fail as they should.
  double sum = 0;
  int count = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < bitmap->Width(); ++x) {
      if (bitmap->Pixel(x, y) != 0xFFFF) continue;
      sum += x;
      ++count;
    }
  }
  return sum / count;
}

TEST(BuiltInImages, PictogramsPointToTheSideTheyName) {
  // The tip of the arrow is in the upper rows of all of these.
  constexpr int UPPER_ROWS = 20;
  const std::pair<PictogramId, PictogramId> left_and_right[] = {
      {PICTOGRAM_LEFT, PICTOGRAM_RIGHT},
      {PICTOGRAM_FORK2_LEFT, PICTOGRAM_FORK2_RIGHT},
      {PICTOGRAM_FORK3_LEFT, PICTOGRAM_FORK3_RIGHT},
      {PICTOGRAM_ROUNDABOUT_SLIGHT_LEFT, PICTOGRAM_ROUNDABOUT_SLIGHT_RIGHT}};
  for (const auto& [left, right] : left_and_right) {
    // 27 is the middle of the 55 columns, 0 to 54.
    EXPECT_LT(MeanColumnOfWhite(GetNavigationBitmap(left), UPPER_ROWS), 27) << left;
    EXPECT_GT(MeanColumnOfWhite(GetNavigationBitmap(right), UPPER_ROWS), 27) << right;
  }
}

TEST(BuiltInImages, RouteEndsAreOpaqueLettersOfTheLanguage) {
  // One row for each language, holding the toolbar items for departure and for arrival.
  const int items[LANGUAGE_COUNT][2] = {{1, 0}, {1, 0}, {0, 22}, {14, 6}, {12, 0}, {21, 0}};
  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    SetMessageLanguage(language);
    for (bool departure : {true, false}) {
      const ResourceBitmap* letter = GetLocalizedToolbarBitmap(departure);
      EXPECT_EQ(letter, ToolbarIcon(items[language][departure ? 0 : 1]));
      EXPECT_EQ(letter->Width(), 13);
      EXPECT_EQ(std::ranges::count(PixelsOf(letter), BITMAP_KEY_COLOUR), 0);
    }
  }
  // The language outlives the test, so it is set back for the tests that follow.
  SetMessageLanguage(LANGUAGE_ENGLISH);
}

std::string GlyphArt(const FontResource* font, uint8_t character) {
  std::string art;
  for (int y = 0; y < font->Height(); ++y) {
    // The advance sets the width of the drawing, so ink beyond it is not seen.
    for (int x = 0; x < font->Advance(character); ++x)
      art += font->IsInk(character, x, y) ? '#' : '.';
    art += '\n';
  }
  return art;
}

TEST(BuiltInImages, FontsDrawTheWholeCodePage) {
  const FontResource* fonts[] = {UiFont(0),         UiFont(1),         UiFont(2),
                                 NavigationFont(0), NavigationFont(1), NavigationFont(2)};
  for (const FontResource* font : fonts) {
    // After 16 bytes come 256 characters, each with one two-byte word and then the words of its
    // rows. With 2 words per row and a height of 20 that makes 16 + 512 * 41 = 21008 bytes.
    EXPECT_EQ(font->size, 16 + 256 * 2 * (1 + font->WordsPerRow() * font->height));
    EXPECT_GT(font->Advance(' '), 0);
    for (int code = 0; code < 256; ++code) {
      const char16_t point = CodePageToUnicode(static_cast<char>(code));
      // Control characters, the space, 0x7F up to 0x9F and the no-break space 0xA0 must be blank;
      // any other character needs ink.
      const bool visible = point > ' ' && (point < 0x7F || point > 0xA0);
      EXPECT_EQ(GlyphArt(font, code).find('#') != std::string::npos, visible) << code;
    }
  }
}

TEST(BuiltInImages, GlyphsAreUprightAndUnmirroredAcrossWords) {
  const FontResource* font = NavigationFont(NAVIGATION_FONT_LARGE);
  constexpr int BASELINE = 31;
  // Column 16 is probed below and must lie inside the glyph.
  ASSERT_GT(font->Advance('L'), 16);
  // The stem of the L is on the left and its foot runs right just above the baseline. A mirrored
  // glyph would fail the first two probes, an upside-down one the third. Column 16 is the first
  // one past a 16-bit word, so a wrong word order shows too.
  EXPECT_TRUE(font->IsInk('L', 3, BASELINE - 15));
  EXPECT_FALSE(font->IsInk('L', 16, BASELINE - 15));
  EXPECT_TRUE(font->IsInk('L', 16, BASELINE - 1));
  EXPECT_FALSE(font->IsInk('L', 16, BASELINE));
}

TEST(BuiltInImages, OnlyAWholeBitmapIsTakenFromBytes) {
  const std::span<const uint8_t> icon = GetDefaultPoiIcon()->Bytes();
  EXPECT_EQ(ResourceBitmap::FromBytes(icon), GetDefaultPoiIcon());
  EXPECT_FALSE(ResourceBitmap::FromBytes({}));
  EXPECT_FALSE(ResourceBitmap::FromBytes(icon.first(icon.size() - 1)));
  // The top bytes of the tag, the size, the width and the height.
  for (int damaged : {3, 7, 11, 15}) {
    std::vector<uint8_t> bytes(icon.begin(), icon.end());
    // In a little-endian field this sets the highest bit, making a size or a dimension huge, or
    // negative when read as signed. A fresh copy for each round keeps the damage to one field.
    bytes[damaged] = 0x80;
    EXPECT_FALSE(ResourceBitmap::FromBytes(bytes)) << damaged;
  }
}

}  // namespace
}  // namespace tarnwick
