/*
 * Builds a small style sheet file by hand and checks that it is read field by field, written back
 * byte for byte, and refused when cut short or given impossible counts. The file has four sections
 * in a row, patterns, fonts, styles and drawing order, and each starts with its count. Numbers
 * that lead to no pattern, font or style are not errors: lookups then give null or an entry that
 * is not drawn.
 */
#include "mapdb/style/style_sheet.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "foundation/core/byte_order.h"
#include "mapdb/style/style_sheet_file.h"
#include "support/expect_fatal.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

using Bytes = std::vector<uint8_t>;

void Put(Bytes& bytes, std::initializer_list<int32_t> words) {
  for (const int32_t word : words) {
    bytes.resize(bytes.size() + 4);
    StoreLe<int32_t>(&bytes[bytes.size() - 4], word);
  }
}

// One pattern, one font and seven styles, which takes more than one buffer of input. Every byte of
// a style's entry for zoom level 2 holds its own offset.
Bytes HandMadeFile() {
  Bytes file;
  Put(file, {1, 2, 1, 0, 0xF80000, 0x00FC08});
  Put(file, {1});
  for (int character = 0; character < 256; ++character) {
    const Bytes glyph = character == 'A' ? Bytes{9, 1, 0x01, 0x01} : Bytes{1, 1, 0};
    file.insert(file.end(), glyph.begin(), glyph.end());
  }
  Put(file, {7});
  for (int layer = 0; layer < 7; ++layer) {
    Put(file, {100 + layer, 1, 2, 3, 4, 5});
    const size_t entries = file.size();
    // A style has 32 entries of 40 bytes, one for each zoom level, so level 2 starts at byte 80.
    // The other levels stay zero.
    file.resize(entries + 32 * 40);
    std::iota(&file[entries + 80], &file[entries + 120], 0);
  }
  Put(file, {3, 6, 0, 20});
  return file;
}

ObjectRef<CStyleSheet> Load(const TempFolder& folder, const Bytes& file) {
  WriteFileBytes(folder.Native("map.pro"), file);
  return LoadStyleSheet(*CStreamReader::FromPath(folder.Path("map.pro")));
}

TEST(StyleSheet, ReadsEveryFieldAndWritesTheSameBytes) {
  const TempFolder folder;
  const ObjectRef<CStyleSheet> sheet = Load(folder, HandMadeFile());
  const LayerStyleEntry& entry = sheet->EntryOf(6, 2);
  // The third colour starts at byte 8. Read in little-endian order, the bytes 8, 9, 10 give blue,
  // green and red.
  EXPECT_EQ(entry.colours[2].ToScreen(), PackRgb565(10, 9, 8));
  EXPECT_EQ(entry.pattern, 0x0F0E0D0C);
  EXPECT_EQ(entry.PenRadius(1), 16);
  EXPECT_EQ(entry.name, (LabelStyle{{0x17161514}, {0x1B1A1918}, 0x1D1C}));
  EXPECT_EQ(entry.number, (LabelStyle{{0x21201F1E}, {0x25242322}, 0x2726}));
  EXPECT_FALSE(sheet->EntryOf(6, 3).IsDrawn());
  // Green was written as FC, and 255 gives the same six bits, 63.
  EXPECT_EQ(sheet->images[0]->GetPixel(1, 0), PackRgb565(0, 255, 8));
  EXPECT_EQ(sheet->fonts[0]->GetCharWidth('A'), 9);
  EXPECT_EQ(sheet->drawing_order, (CIntArray{6, 0, 20}));

  WriteStyleSheet(*CStreamWriter::FromPath(folder.Path("copy.pro"), WRITE_CREATE), *sheet);
  EXPECT_EQ(ReadFileBytes(folder.Native("copy.pro")), HandMadeFile());
}

TEST(StyleSheet, NumbersThatLeadNowhereMeanSolidUnlabelledOrNotDrawn) {
  const TempFolder folder;
  const ObjectRef<CStyleSheet> sheet = Load(folder, HandMadeFile());
  // Pattern numbers count from 1, so with one pattern in the sheet 1 alone finds it.
  for (const int pattern : {INT32_MIN, 0, 1, 2}) {
    EXPECT_EQ(sheet->PatternOf({.pattern = pattern}) != nullptr, pattern == 1);
  }
  for (uint16_t word = 0; word < 24; ++word) {
    // The font number is the word divided by 8 and also counts from 1: words 8 to 15 give the one
    // font.
    EXPECT_EQ(sheet->FontOf({.word = word}) != nullptr, word / 8 == 1);
  }
  for (const auto& [layer, zoom] : {std::pair{7, 2}, {-1, 2}, {0, 32}, {0, -1}}) {
    EXPECT_FALSE(sheet->EntryOf(layer, zoom).IsDrawn());
  }
  EXPECT_EQ(sheet->DrawingOrderFor(14), (CIntArray{6, 0}));
}

TEST(StyleSheet, ShortOrImpossibleFilesAreCorrupt) {
  const TempFolder folder;
  // Sixteen zero bytes are four counts of zero, which is a valid empty sheet.
  EXPECT_TRUE(Load(folder, Bytes(16))->records.IsEmpty());

  const Bytes whole = HandMadeFile();
  // The cuts fall in the pattern, the glyphs, the fourth style and the last number of the drawing
  // order. The styles start at byte 801 and take 1304 bytes each.
  for (const size_t size : {size_t{0}, size_t{18}, size_t{300}, size_t{5000}, whole.size() - 1}) {
    EXPECT_FATAL(Load(folder, {whole.data(), whole.data() + size}), FATAL_DATA_CORRUPT) << size;
  }
  const std::pair<size_t, int32_t> damages[] = {
      {0, -1}, {0, INT32_MAX}, {4, -2}, {4, INT32_MAX}, {whole.size() - 16, INT32_MAX}};
  for (const auto& [offset, value] : damages) {
    Bytes file = whole;
    StoreLe<int32_t>(&file[offset], value);
    EXPECT_FATAL(Load(folder, file), FATAL_DATA_CORRUPT) << offset;
  }
}

}  // namespace
}  // namespace tarnwick
