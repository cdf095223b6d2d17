#include "mapdb/style/style_sheet_file.h"

#include <array>

#include "gui/graphics/image.h"
#include "mapdb/style/buffered_input.h"

namespace tarnwick {
namespace {

using StoredStyle = std::array<uint8_t, CStyleRecord::STORED_SIZE>;

int32_t ReadNumber(CInput& input) {
  const std::optional<int32_t> number = ReadInt32(input);
  CheckData(number.has_value());
  return *number;
}

// The list grows only with the items that are really there, whatever its count claims.
template <typename Item>
CVector<Item> ReadSection(CInput& input, Item (*read_item)(CInput&)) {
  const int32_t count = ReadNumber(input);
  CheckData(count >= 0);
  CVector<Item> items;
  while (items.Count() < count) items.Append(read_item(input));
  return items;
}

template <typename Item, typename Write>
void WriteSection(COutput& output, const CVector<Item>& items, Write write_item) {
  WriteInt32(output, items.Count());
  for (const Item& item : items) write_item(output, item);
}

ObjectRef<CStyleRecord> ReadStyleRecord(CInput& input) {
  StoredStyle bytes;
  CheckData(InputRead(input, bytes.data(), CStyleRecord::STORED_SIZE) == CStyleRecord::STORED_SIZE);
  return CStyleRecord::Decode(bytes);
}

void WriteStyleRecord(COutput& output, const ObjectRef<CStyleRecord>& record) {
  StoredStyle bytes;
  record->Encode(bytes);
  WriteByteArray(output, bytes);
}

void WriteImageRecord(COutput& output, const ObjectRef<CCanvas>& image) {
  WriteInt32(output, image->Width());
  WriteInt32(output, image->Height());
  WriteInt32(output, 0);
  for (int y = 0; y < image->Height(); ++y) {
    for (int x = 0; x < image->Width(); ++x) {
      const Colour pixel = image->Surface().GetPixel(x, y);
      WriteInt32(output, (pixel & 0xF800) << 8 | (pixel & 0x07E0) << 5 | (pixel & 0x001F) << 3);
    }
  }
}

void WriteGlyphFont(COutput& output, const ObjectRef<CGlyphFont>& font) {
  for (int character = 0; character < CGlyphFont::GLYPH_COUNT; ++character) {
    const ObjectRef<CBitMask> glyph = font->GetGlyph(character);
    WriteByte(output, static_cast<uint8_t>(glyph->Width()));
    WriteByte(output, static_cast<uint8_t>(glyph->Height()));
    WriteByteArray(output, glyph->Bits());
  }
}

}  // namespace

ObjectRef<CStyleSheet> LoadStyleSheet(CInput& input) {
  CBufferedInput buffered(input);
  auto sheet = MakeRef<CStyleSheet>();
  sheet->images = ReadSection(buffered, ReadImageRecord);
  sheet->fonts = ReadSection(buffered, ReadGlyphFont);
  sheet->records = ReadSection(buffered, ReadStyleRecord);
  sheet->drawing_order = ReadSection(buffered, ReadNumber);
  return sheet;
}

void WriteStyleSheet(COutput& output, const CStyleSheet& sheet) {
  WriteSection(output, sheet.images, WriteImageRecord);
  WriteSection(output, sheet.fonts, WriteGlyphFont);
  WriteSection(output, sheet.records, WriteStyleRecord);
  WriteSection(output, sheet.drawing_order, WriteInt32);
}

}  // namespace tarnwick
