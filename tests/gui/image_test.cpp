/*
 * Checks three ways of getting pixels into a canvas: a resource image, a raw image record and a
 * BMP file. For BMP files ImageMagick's convert tool is the reference: Convert() returns a file
 * and leaves in `picture_` what the tool reads back from it, and GivesPicture() compares that with
 * the loader's result. A call to Convert() thus replaces the expectation for later comparisons.
 * With() patches header fields to build variants and damaged files.
 */
#include "gui/graphics/image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/byte_order.h"
#include "foundation/io/input.h"
#include "gui/graphics/bmp_file.h"
#include "support/expect_fatal.h"
#include "support/graphics/image_file.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ResourceImage, ACanvasComesBackThroughTheColourMap) {
  CCanvas source(3, 2), drawn(5, 4), expected(5, 4);
  for (int i = 0; i < 6; ++i) source.SetPixel(i % 3, i / 3, 10 + i);
  const SharedBuffer<uint8_t> item = MakeImageFromCanvas(source);
  const ResourceBitmap* bitmap = ResourceBitmap::FromBytes({item.begin(), item.end()});
  DrawResourceImage(bitmap, 1, 2, drawn);
  source.CopyRect(0, 0, 3, 2, expected, 1, 2);
  EXPECT_TRUE(SamePixels(drawn, expected));

  // A result of -1 leaves the target as it is: the 14 drawn before at (2, 3) stays, while the five
  // other pixels become 99.
  DrawResourceImage(bitmap, 1, 2, drawn, [](Colour stored) { return stored == 14 ? -1 : 99; });
  EXPECT_EQ(CountPixels(drawn, 99), 5);
  EXPECT_EQ(drawn.GetPixel(2, 3), 14);
}

TEST(ImageRecord, IsPackedAndChecked) {
  const TempFolder folder;
  const auto read = [&](const std::vector<int32_t>& words) {
    WriteFileBytes(folder.Native("image"),
                   {reinterpret_cast<const uint8_t*>(words.data()), words.size() * 4});
    return ReadImageRecord(*CStreamReader::FromPath(folder.Path("image")));
  };
  // Width and height come first, then a third word, then one word per pixel with red above green
  // above blue. 0x0080FF has green 0x80, which is 32 in six bits, and full blue: 32 * 32 + 31 =
  // 0x041F.
  const ObjectRef<CCanvas> image = read({1, 2, 77, 0xFF0000, 0x0080FF});
  EXPECT_EQ(image->GetPixel(0, 0), 0xF800);
  EXPECT_EQ(image->GetPixel(0, 1), 0x041F);
  // Two negative sides multiply to a plausible 1 pixel, and (1 << 30) * 4 wraps to 0 in 32 bits,
  // so checking the product is not enough. The next two announce more pixels than follow, and the
  // last ends within the header.
  for (const std::vector<int32_t>& damaged :
       {std::vector{-1, -1, 0, 0}, {1 << 30, 4, 0}, {16000, 16000, 0, 1}, {2, 1, 0, 5}, {1}}) {
    EXPECT_FATAL(read(damaged), FATAL_DATA_CORRUPT);
  }
}

// Files written by ImageMagick from a picture of 13 x 5 pixels.
class BmpFile : public testing::Test {
 protected:
  static constexpr int PIXEL_OFFSET_AT = 10, INFO_SIZE_AT = 14, WIDTH_AT = 18, HEIGHT_AT = 22,
                       BITS_AT = 28, COMPRESSION_AT = 30, IMAGE_SIZE_AT = 34;

  // Afterwards `picture_` has the pixels that ImageMagick itself reads from the file.
  Bytes Convert(int colours, const std::string& options) {
    for (int i = 0; i < 13 * 5; ++i) {
      // Gives at most `colours` different values, so the picture fits a palette of that size.
      const int n = (i * i / 3 + i / 13) % colours;
      picture_.SetPixel(i % 13, i / 13, PackRgb565(n * 88 % 256, n * 40 % 256, n / 2 * 24 % 256));
    }
    WritePng(picture_, folder_.Native("in.png"));
    // The last option names the format of the file.
    std::vector<std::string> command = Words(options);
    // The format in front of the path, as in BMP3:, makes convert write that variant whatever the
    // file's extension.
    command.back() += ":" + folder_.Native("out.bmp").string();
    command.insert(command.begin(), {"convert", folder_.Native("in.png")});
    EXPECT_TRUE(RunTool(command));
    EXPECT_TRUE(RunTool({"convert", folder_.Native("out.bmp"), "-depth", "8",
                         "rgb:" + folder_.Native("out.rgb").string()}));
    const Bytes rgb = ReadFileBytes(folder_.Native("out.rgb"));
    // Five bits of green widened to eight fill the sixth bit too: 16 becomes 132, whose top six
    // bits are 33. Masked to 128 it packs to 32, the value without the invented bit.
    const int green_mask = options.find("555") == std::string::npos ? 0xFF : 0xF8;
    for (int i = 0; i < 13 * 5; ++i) {
      picture_.SetPixel(
          i % 13, i / 13,
          PackRgb565(rgb.at(3 * i), rgb.at(3 * i + 1) & green_mask, rgb.at(3 * i + 2)));
    }
    return ReadFileBytes(folder_.Native("out.bmp"));
  }

  ObjectRef<CCanvas> Load(const Bytes& bytes) {
    WriteFileBytes(folder_.Native("icon.bmp"), bytes);
    return LoadBmpFile(folder_.Path("icon.bmp"));
  }

  testing::AssertionResult GivesPicture(const Bytes& bytes) {
    const ObjectRef<CCanvas> loaded = Load(bytes);
    return loaded ? SamePixels(*loaded, picture_) : testing::AssertionFailure() << "not loaded";
  }

  static Bytes With(Bytes bytes, int at, uint32_t value) {
    // Four bytes are written even where a field has two, so a change to the depth also clears the
    // low half of the compression. `bytes` is a copy; the caller's file stays intact.
    StoreLe<uint32_t>(&bytes[at], value);
    return bytes;
  }

  TempFolder folder_;
  CCanvas picture_{13, 5};
};

TEST_F(BmpFile, LoadsEveryDepthAndHeader) {
  const struct {
    int bits, colours;
    const char* options;
  } cases[] = {{1, 2, "-type Palette BMP3"},
               {4, 11, "-type Palette -compress None BMP3"},
               {8, 31, "-type Palette -compress None BMP"},
               {16, 31, "-type TrueColor -define bmp:subtype=RGB555 BMP"},
               {16, 31, "-type TrueColor -define bmp:subtype=RGB565 BMP"},
               {24, 31, "-type TrueColor BMP3"},
               {32, 31, "-type TrueColorAlpha BMP"}};
  for (const auto& c : cases) {
    const Bytes bytes = Convert(c.colours, c.options);
    // Makes sure that the tool really wrote the depth this case is meant to cover.
    ASSERT_EQ(bytes.at(BITS_AT), c.bits) << c.options;
    EXPECT_TRUE(GivesPicture(bytes)) << c.options;
    // With compression 0 the file's masks do not count, and 16 bits mean 5-5-5. The 5-6-5 file
    // would then give other colours, so it is left out.
    if (c.bits == 32 || std::string(c.options).find("555") != std::string::npos) {
      EXPECT_TRUE(GivesPicture(With(bytes, COMPRESSION_AT, 0)))
          << "the default masks of " << c.bits;
    }
  }
}

TEST_F(BmpFile, TakesTopDownRowsTrailingDataAndUnsetFields) {
  const Bytes bytes = Convert(31, "-type Palette -compress None BMP3");
  // With both fields 0, the start of the pixels has to follow from the headers and the palette.
  EXPECT_TRUE(GivesPicture(With(With(bytes, IMAGE_SIZE_AT, 0), PIXEL_OFFSET_AT, 0)));
  Bytes longer = bytes;
  longer.resize(bytes.size() + 7, 0xEE);
  EXPECT_TRUE(GivesPicture(longer));
  const Bytes flipped = Convert(31, "-flip -type TrueColor BMP3");
  // Called for its effect on `picture_`, which the flipped conversion left upside down. Rows of a
  // BMP run from the bottom up, so the flipped file holds the upright picture from the top down,
  // as a height of -5 announces.
  Convert(31, "-type TrueColor BMP3");
  EXPECT_TRUE(GivesPicture(With(flipped, HEIGHT_AT, -5)));
}

TEST_F(BmpFile, DamagedFilesGiveNull) {
  EXPECT_FALSE(LoadBmpFile(folder_.Path("missing.bmp")));
  EXPECT_FALSE(LoadBmpFile(folder_.Path()));
  const Bytes bytes = Convert(11, "-type Palette -compress None BMP3");
  // The pixels run to the end of the file, so the loss of a single byte must be noticed.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(Load(Bytes(bytes.begin(), bytes.begin() + size))) << "cut to " << size;
  }
  // A height of 6 asks for one row more than the file holds. 0x80000000 is the one negative height
  // whose sign cannot be turned in 32 bits. The first change turns the signature BM into BA.
  const std::pair<int, uint32_t> changes[] = {
      {0, 0x4142},        {INFO_SIZE_AT, 12},      {INFO_SIZE_AT, 0xFFFFFFF0},
      {WIDTH_AT, 0},      {WIDTH_AT, 0x7FFFFFFF},  {WIDTH_AT, 0xFFFFFFFF},
      {HEIGHT_AT, 6},     {HEIGHT_AT, 0x80000000}, {BITS_AT, 7},
      {COMPRESSION_AT, 1}};
  for (auto [at, value] : changes)
    EXPECT_FALSE(Load(With(bytes, at, value))) << at << ": " << value;
}

}  // namespace
}  // namespace tarnwick
