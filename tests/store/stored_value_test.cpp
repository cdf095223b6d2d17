// Field lists spelt out as bytes, for the shapes that stored records are made of.
#include "foundation/store/stored_value.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick {
namespace {

struct Sample {
  // The order here, not that of the members, sets the layout, and the reserved byte is written as
  // 0 without a member behind it. The size is 1 + 1 + 6 + 2 + 2 * 8 = 26 bytes.
  auto Fields() { return std::tie(tag, RESERVED<1>, words, flags, corners); }
  friend bool operator==(const Sample&, const Sample&) = default;

  uint8_t tag = 0;
  std::array<int16_t, 3> words = {};
  std::array<bool, 2> flags = {};
  std::array<Point, 2> corners = {};
};
static_assert(STORED_SIZE_OF<Sample> == 26);

template <std::endian ORDER>
std::vector<uint8_t> Encoded(const Sample& sample) {
  const StoredBytes<Sample> bytes = EncodeStored<ORDER>(sample);
  return {bytes.begin(), bytes.end()};
}

TEST(StoredValue, ArraysAreElementAfterElementInEitherByteOrder) {
  const Sample sample = {.tag = 7,
                         .words = {0x0102, -2, 0x7F00},
                         .flags = {false, true},
                         .corners = {Point{1, -1}, Point{0x01020304, 0}}};
  // Only the bytes within a number change places between the two orders; fields and elements keep
  // theirs, so 0x0102 is 2, 1 here and 1, 2 below.
  const std::vector<uint8_t> little = {7, 0,    2,    1,    0xFE, 0xFF, 0, 0x7F, 0, 1, 1, 0, 0,
                                       0, 0xFF, 0xFF, 0xFF, 0xFF, 4,    3, 2,    1, 0, 0, 0, 0};
  const std::vector<uint8_t> big = {7, 0,    1,    2,    0xFF, 0xFE, 0x7F, 0, 0, 1, 0, 0, 0,
                                    1, 0xFF, 0xFF, 0xFF, 0xFF, 1,    2,    3, 4, 0, 0, 0, 0};
  EXPECT_EQ(Encoded<std::endian::little>(sample), little);
  EXPECT_EQ(Encoded<std::endian::big>(sample), big);
  EXPECT_TRUE(DecodeStored<Sample>(little.data()) == sample);
}

TEST(StoredValue, AnyNonZeroByteDecodesAsTrue) {
  std::vector<uint8_t> bytes(STORED_SIZE_OF<Sample>);
  // The flags start at 1 + 1 + 6 = 8, so this is the second one. Copying 0x80 straight into a bool
  // would not give a valid value.
  bytes[9] = 0x80;
  EXPECT_EQ(DecodeStored<Sample>(bytes.data()).flags, (std::array<bool, 2>{false, true}));
}

}  // namespace
}  // namespace tarnwick
