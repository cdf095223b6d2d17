/*
 * Turns drawn surfaces into PNG files and compares canvases for tests. WritePng assembles the
 * whole file in memory, chunk by chunk, with zlib for the packed rows and the checksums, and
 * writes it in one go. The comparisons work on the raw 16-bit colours, so they do not depend on
 * the spreading to 8 bits that the PNG needs.
 */
#include "support/graphics/image_file.h"

#include <zlib.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "foundation/core/byte_order.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

using Bytes = std::vector<uint8_t>;

void AppendBigEndian(Bytes& bytes, uint32_t value) {
  bytes.resize(bytes.size() + sizeof value);
  StoreBe<uint32_t>(&bytes[bytes.size() - sizeof value], value);
}

// The length counts the data alone, but the checksum covers type and data, so `start` is taken
// after the length. For the empty IEND the length is 0 and the checksum covers just the four
// letters.
void AppendChunk(Bytes& file, std::string_view type, const Bytes& data) {
  AppendBigEndian(file, data.size());
  const size_t start = file.size();
  file.insert(file.end(), type.begin(), type.end());
  file.insert(file.end(), data.begin(), data.end());
  AppendBigEndian(file, crc32(0, &file[start], file.size() - start));
}

Bytes CompressedRows(const CSurface& surface, int scale) {
  Bytes rows;
  // Dividing by the scale repeats pixels and rows: at scale 3, output columns 0 to 2 come from
  // pixel 0.
  for (int y = 0; y < surface.Height() * scale; ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < surface.Width() * scale; ++x) {
      for (uint8_t part : UnpackRgb565(surface.Row(y / scale)[x / scale])) rows.push_back(part);
    }
  }
  // `size` goes in as the room available and comes back as the bytes used, hence the second
  // resize.
  uLongf size = compressBound(rows.size());
  Bytes compressed(size);
  EXPECT_EQ(compress(compressed.data(), &size, rows.data(), rows.size()), Z_OK);
  compressed.resize(size);
  return compressed;
}

}  // namespace

std::array<uint8_t, 3> UnpackRgb565(Colour colour) {
  // Multiplying first makes the top value exactly 255, and the division rounds down: a red of 16
  // gives 16 * 255 / 31 = 131.
  const auto spread = [](int value, int max) { return static_cast<uint8_t>(value * 255 / max); };
  return {spread(colour >> 11, 31), spread((colour >> 5) & 63, 63), spread(colour & 31, 31)};
}

void WritePng(const CSurface& surface, const std::filesystem::path& path, int scale) {
  Bytes header;
  AppendBigEndian(header, surface.Width() * scale);
  AppendBigEndian(header, surface.Height() * scale);
  for (uint8_t field : {8, 2, 0, 0, 0}) header.push_back(field);  // 8-bit RGB, not interlaced

  Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "IDAT", CompressedRows(surface, scale));
  AppendChunk(file, "IEND", {});
  WriteFileBytes(path, file);
}

testing::AssertionResult SamePixels(const CCanvas& actual, const CCanvas& expected) {
  // The rows below are walked with the width of `actual`, so unequal sizes must be settled first.
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    return testing::AssertionFailure()
           << "the size is " << actual.Width() << " x " << actual.Height() << ", not "
           << expected.Width() << " x " << expected.Height();
  }
  for (int y = 0; y < actual.Height(); ++y) {
    const Colour* row = actual.Surface().Row(y);
    const auto [found, wanted] =
        std::mismatch(row, row + actual.Width(), expected.Surface().Row(y));
    if (found != row + actual.Width()) {
      return testing::AssertionFailure()
             << "pixel (" << found - row << ", " << y << ") is " << *found << ", not " << *wanted;
    }
  }
  return testing::AssertionSuccess();
}

int CountPixels(const CCanvas& canvas, Colour colour) {
  int count = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    const Colour* row = canvas.Surface().Row(y);
    count += static_cast<int>(std::count(row, row + canvas.Width(), colour));
  }
  return count;
}

}  // namespace tarnwick
