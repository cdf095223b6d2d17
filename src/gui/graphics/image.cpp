/*
 * Draws bitmap items on a canvas, packs a canvas into such an item, and reads stored image records
 * into new canvases. Drawing filters each pixel through an optional colour map, while reading
 * checks sizes and data before a canvas exists.
 */
#include "gui/graphics/image.h"

#include <algorithm>

#include "foundation/containers/array.h"
#include "foundation/core/byte_order.h"
#include "foundation/core/fatal.h"
#include "foundation/io/input.h"
#include "foundation/locale/built_in_images.h"

namespace tarnwick {
namespace {

constexpr int MAX_RECORD_SIDE = 16384;
constexpr int RECORD_PIXEL_SIZE = 4;

int ReadRecordSide(CInput& input) {
  const std::optional<int32_t> side = ReadInt32(input);
  // The limit keeps later int arithmetic in range: a row is at most 65536 bytes and an image at
  // most 2^28 pixels.
  CheckData(side && *side >= 0 && *side <= MAX_RECORD_SIDE);
  return *side;
}

}  // namespace

void DrawResourceImage(const ResourceItem* item, int x, int y, CCanvas& canvas,
                       ColourMap colour_map) {
  if (!item || item->tag != RESOURCE_BITMAP) return;
  const auto& bitmap = *static_cast<const ResourceBitmap*>(item);
  for (int row = 0; row < bitmap.Height(); ++row) {
    for (int column = 0; column < bitmap.Width(); ++column) {
      const Colour stored = bitmap.Pixel(column, row);
      // An int is needed because all 16-bit values are colours; -1 stays distinct from white,
      // which is 65535.
      const int colour = colour_map ? colour_map(stored) : stored;
      if (colour >= 0) canvas.SetPixel(x + column, y + row, static_cast<Colour>(colour));
    }
  }
}

int SkipKeyColour(Colour stored) { return stored == BITMAP_KEY_COLOUR ? -1 : stored; }

SharedBuffer<uint8_t> MakeImageFromCanvas(const CCanvas& canvas) {
  // Rows follow one another without padding, so a 10 x 4 canvas adds 80 bytes to the item header.
  const size_t size = sizeof(ResourceBitmap) + sizeof(Colour) * canvas.Width() * canvas.Height();
  SharedBuffer<uint8_t> item(static_cast<int>(size));
  ByteWriter writer({item.Data(), size});
  writer.U32(RESOURCE_BITMAP);
  writer.U32(size);
  writer.U32(canvas.Width());
  writer.U32(canvas.Height());
  for (int y = 0; y < canvas.Height(); ++y) {
    // GetPixel adds the canvas's origin, so the image starts at canvas (0, 0), and places off the
    // surface are stored as 0.
    for (int x = 0; x < canvas.Width(); ++x) writer.U16(canvas.GetPixel(x, y));
  }
  return item;
}

ObjectRef<CCanvas> ReadImageRecord(CInput& input) {
  const int width = ReadRecordSide(input);
  const int height = ReadRecordSide(input);
  // The value is ignored, but it must be consumed to reach the pixels.
  CheckData(ReadInt32(input).has_value());

  // The canvas is made only once the input has shown that it holds so many pixels.
  CVector<Colour> pixels;
  CByteArray stored(width * RECORD_PIXEL_SIZE);
  for (int y = 0; y < height; ++y) {
    CheckData(InputRead(input, stored.Data(), stored.Count()) == stored.Count());
    for (int at = 0; at < stored.Count(); at += RECORD_PIXEL_SIZE) {
      // The bytes are stored as blue, green, red and one unused.
      pixels.Append(PackRgb565(stored[at + 2], stored[at + 1], stored[at]));
    }
  }
  auto canvas = MakeRef<CCanvas>(width, height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels.Data() + y * width, width, canvas->Surface().Row(y));
  }
  return canvas;
}

}  // namespace tarnwick
