/*
 * Loads a BMP file into a new canvas in three stages, each of which can end the load with null.
 * Decode turns the fixed 54 header bytes into a layout whose row and pixel offsets are proven to
 * fit the file. PixelDecoder then takes the palette or the masks from that layout, so its Load
 * must come before any call of Pixel. Last, rows are read one at a time by absolute offset and
 * converted to RGB565.
 */
#include "gui/graphics/bmp_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/byte_order.h"
#include "foundation/io/file_stream.h"

namespace tarnwick {
namespace {

constexpr int FILE_HEADER_SIZE = 14;
constexpr int MIN_INFO_SIZE = 40;
constexpr int HEADERS_SIZE = FILE_HEADER_SIZE + MIN_INFO_SIZE;
constexpr int MASKS_SIZE = 12;
constexpr int PALETTE_ENTRY_SIZE = 4;
constexpr int MAX_PALETTE_ENTRIES = 256;
constexpr int ROW_ALIGNMENT_BITS = 32;
constexpr uint32_t PLAIN_PIXELS = 0;
constexpr uint32_t BIT_FIELDS = 3;
// One bit a pixel lets a modest file ask for a canvas that would exhaust the heap.
constexpr int64_t MAX_PIXELS = 8192 * 8192;

// A short read counts as failure, so callers never see a partly filled buffer as success.
bool ReadAt(CFileStream& file, int64_t offset, std::span<uint8_t> bytes) {
  const auto count = static_cast<int32_t>(bytes.size());
  file.Seek(offset);
  return !file.HasError() && file.Read(bytes.data(), count) == count;
}

// What the headers say, checked against the size of the file.
struct BmpLayout {
  static std::optional<BmpLayout> Decode(std::span<const uint8_t, HEADERS_SIZE> bytes,
                                         int64_t file_size);

  int width = 0;
  int height = 0;
  bool top_down = false;
  int bits = 0;
  bool has_masks = false;
  // Includes the padding: five pixels of 24 bits are 120 bits, which round up to 128, or 16 bytes.
  int row_bytes = 0;
  int64_t palette_offset = 0;
  int64_t pixel_offset = 0;
};

std::optional<BmpLayout> BmpLayout::Decode(std::span<const uint8_t, HEADERS_SIZE> bytes,
                                           int64_t file_size) {
  ByteReader reader(bytes);
  if (reader.U8() != 'B' || reader.U8() != 'M') return std::nullopt;
  const int64_t stated_file_size = reader.U32();
  reader.Skip(4);  // reserved
  const int64_t stated_offset = reader.U32();
  const int64_t info_size = reader.U32();
  const int64_t width = reader.I32();
  const int64_t signed_height = reader.I32();
  reader.Skip(2);  // planes
  const int bits = reader.U16();
  const uint32_t compression = reader.U32();
  const int64_t stated_size = reader.U32();

  const int64_t height = std::abs(signed_height);
  const bool known_depth = bits == 1 || bits == 4 || (bits % 8 == 0 && bits >= 8 && bits <= 32);
  if (info_size < MIN_INFO_SIZE || !known_depth) return std::nullopt;
  if (compression != PLAIN_PIXELS && compression != BIT_FIELDS) return std::nullopt;
  // Both sides may be zero together, but not one alone. The factors come from 32-bit fields, so
  // the 64-bit product cannot overflow, and the limit also keeps row_bytes within an int.
  if (width < 0 || (width == 0) != (height == 0) || width * height > MAX_PIXELS)
    return std::nullopt;

  BmpLayout layout;
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);
  layout.top_down = signed_height < 0;
  layout.bits = bits;
  layout.has_masks = compression == BIT_FIELDS && (bits == 16 || bits == 32);
  layout.row_bytes = static_cast<int>(BmpRowBytes(width, bits, ROW_ALIGNMENT_BITS));
  layout.palette_offset = FILE_HEADER_SIZE + info_size;

  // Some writers leave the offset unset; the pixels are then what the file ends with, if it is
  // whole.
  const int64_t needed = layout.row_bytes * height;
  const bool offset_valid = stated_offset >= layout.palette_offset && stated_offset <= file_size;
  if (!offset_valid && stated_file_size > file_size) return std::nullopt;
  // A 2 x 2 image of 24 bits has rows of 8 bytes and needs 16. In a file of 70 bytes with an
  // offset of 0, the pixels are taken to start at 70 - 16 = 54, right after the headers.
  layout.pixel_offset = offset_valid ? stated_offset : file_size - std::max(stated_size, needed);
  const int64_t headers_end =
      std::max<int64_t>(layout.palette_offset + (bits <= 8 ? PALETTE_ENTRY_SIZE : 0),
                        HEADERS_SIZE + (layout.has_masks ? MASKS_SIZE : 0));
  // This also catches a negative offset, which arises when the stated size exceeds the file. Past
  // this point every stored row lies inside the file.
  if (layout.pixel_offset < headers_end || layout.pixel_offset + needed > file_size) {
    return std::nullopt;
  }
  return layout;
}

// The bits of a pixel value under a mask, scaled to a component of 0 to 255.
int FieldComponent(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int width = std::countr_one(mask >> shift);
  const uint32_t field = (value & mask) >> shift;
  return static_cast<uint8_t>(width > 8 ? field >> (width - 8) : field << (8 - width));
}

// Turns the pixels of a stored row into colours.
class PixelDecoder {
 public:
  // Reads the palette or the masks; false when the file fails.
  bool Load(CFileStream& file, const BmpLayout& layout) {
    bits_ = layout.bits;
    if (bits_ <= 8) {
      // A palette may be shorter than the depth allows. Entries that are not stored stay zero and
      // draw as black, and the array has room for every index of 8 bits.
      const int64_t size =
          std::min<int64_t>(layout.pixel_offset - layout.palette_offset, std::ssize(palette_));
      return ReadAt(file, layout.palette_offset, std::span(palette_).first(size));
    }
    if (bits_ == 16) masks_ = {0x7C00, 0x03E0, 0x001F};
    if (!layout.has_masks) return true;
    std::array<uint8_t, MASKS_SIZE> stored;
    if (!ReadAt(file, HEADERS_SIZE, stored)) return false;
    ByteReader reader(stored);
    // A 16-bit pixel has no upper half, and mask bits there would widen the field and scale its
    // component down to nothing.
    for (uint32_t& mask : masks_) mask = reader.U32() & (bits_ == 16 ? UINT16_MAX : UINT32_MAX);
    return true;
  }

  Colour Pixel(const uint8_t* row, int x) const {
    const int64_t first_bit = int64_t{x} * bits_;
    const uint8_t* at = row + first_bit / 8;
    if (bits_ <= 8) {
      // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12: byte 1,
      // shifted by 8 - 4 - 4 = 0, which is the low half.
      const int index = (*at >> (8 - bits_ - first_bit % 8)) & ((1 << bits_) - 1);
      return FromBlueGreenRed(&palette_[index * PALETTE_ENTRY_SIZE]);
    }
    if (bits_ == 24) return FromBlueGreenRed(at);
    const uint32_t value = bits_ == 16 ? LoadLe<uint16_t>(at) : LoadLe<uint32_t>(at);
    return PackRgb565(FieldComponent(value, masks_[0]), FieldComponent(value, masks_[1]),
                      FieldComponent(value, masks_[2]));
  }

 private:
  static Colour FromBlueGreenRed(const uint8_t* at) { return PackRgb565(at[2], at[1], at[0]); }

  int bits_ = 0;
  std::array<uint8_t, MAX_PALETTE_ENTRIES * PALETTE_ENTRY_SIZE> palette_{};
  std::array<uint32_t, 3> masks_ = {0xFF0000, 0x00FF00, 0x0000FF};
};

}  // namespace

ObjectRef<CCanvas> LoadBmpFile(const String& path) {
  CFileStream file(/*raise_on_error=*/false);
  std::array<uint8_t, HEADERS_SIZE> headers;
  if (!file.Open(path, /*sequential=*/true, /*read_only=*/true) || !ReadAt(file, 0, headers)) {
    return nullptr;
  }
  const std::optional<BmpLayout> layout = BmpLayout::Decode(headers, file.Size());
  PixelDecoder decoder;
  if (!layout || !decoder.Load(file, *layout)) return nullptr;

  // Allocated only now that the layout is known to fit the file and the decoder has loaded.
  auto canvas = MakeRef<CCanvas>(layout->width, layout->height);
  CByteArray stored(layout->row_bytes);
  for (int i = 0; i < layout->height; ++i) {
    if (!ReadAt(file, layout->pixel_offset + int64_t{i} * layout->row_bytes, stored.Span())) {
      return nullptr;
    }
    // Rows are stored from the bottom up unless the height was negative, so stored row 0 of a
    // 10-row image lands on row 9.
    Colour* row = canvas->Surface().Row(layout->top_down ? i : layout->height - 1 - i);
    for (int x = 0; x < layout->width; ++x) row[x] = decoder.Pixel(stored.Data(), x);
  }
  return canvas;
}

}  // namespace tarnwick
