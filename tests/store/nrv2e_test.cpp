/*
 * Holds the NRV2E coder and decoder to exact bytes, to each other and to a slow reference.
 * Compressed and Decoded wrap the two sides; the encoder and the match finder are also driven on
 * their own, one to see how a single match is coded, the other against BruteForceMatch at each
 * position. A coded block carries neither its length nor an end mark, so the decoder is told the
 * length and must refuse input that does not fill it exactly.
 */
#include <optional>

#include "foundation/store/nrv2e_compressor.h"
#include "foundation/store/nrv2e_decoder.h"
#include "store/store_fixture.h"

namespace tarnwick {
namespace {

Bytes Compressed(const Bytes& block) {
  // Twice the length is enough even for a single byte, which takes one byte of flags and itself.
  // An empty block gives no output.
  Bytes output(2 * block.size());
  output.resize(CNrv2eCompressor().Compress(block, output));
  return output;
}

std::optional<Bytes> Decoded(const Bytes& coded, size_t length) {
  Bytes block(length);
  return Nrv2eDecode(coded, block) ? std::optional(block) : std::nullopt;
}

TEST(Nrv2e, CodesHandWorkedBlocks) {
  const std::pair<Bytes, Bytes> cases[] = {
      {{}, {}},
      {{'A', 'B', 'C'}, {0b111'00000, 'A', 'B', 'C'}},
      // Three literals; a match; prefix 1; the offset byte says 3 and short; one byte extra.
      {{'A', 'B', 'C', 'A', 'B', 'C'}, {0b111'0'11'1'0, 'A', 'B', 'C', 0x05}},
      // A literal; a match; prefix 0 repeats offset 1; not short; medium; 2 + 1 bytes extra.
      {Bytes(6, 'A'), {0b1'0'01'0'1'1'0, 'A'}},
      // As above but long: 8189 extra is the gamma code of 8185, from 8187 = 1 1111 1111 1011.
      {Bytes(8192), {0b1'0'01'0'0'10, 0, 0b10101010, 0b10101010, 0b00'10'11'00}},
      // The second match repeats the first one's offset 3.
      {{'A', 'B', 'C', 'A', 'B', 'x', 'A', 'B'},
       {0b111'0'11'0'1, 'A', 'B', 'C', 0x05, 'x', 0b0'01'1'0'000}}};
  for (const auto& [block, coded] : cases) {
    EXPECT_EQ(Compressed(block), coded);
    EXPECT_EQ(Decoded(coded, block.size()), block);
  }
}

// An offset is coded as (offset - 1) * 2, plus 1 for short: 1280 gives 2559, which is 9 * 256 +
// 0xFF, and 1281 gives 2561, which is 10 * 256 + 0x01. Above 1280 the shortest match is 3 bytes
// long, so one of 2 comes out as the literal instead.
TEST(Nrv2e, AFarMatchNeedsThreeBytes) {
  const struct {
    int32_t offset, length;
    Bytes coded;
  } cases[] = {{1280, 2, {0b0'0000000, 0b1'0'000000, 0xFF}},  // Prefix 10, nothing extra.
               {1281, 2, {0b1'0000000, 'x'}},
               {1281, 3, {0b0'0000001, 0b1'0'000000, 0x01}}};  // Prefix 11, nothing extra.
  for (const auto& c : cases) {
    Bytes coded(8);
    CNrv2eEncoder encoder;
    encoder.Begin(coded.data());
    encoder.Code(c.offset, c.length, 'x');
    encoder.Flush();
    EXPECT_EQ(Padded(coded, encoder.OutputSize()), c.coded) << c.offset << ' ' << c.length;
  }
}

// Tries the offsets from the nearest on and replaces the best only by a longer match, so the
// nearest of equally long ones wins. A match may run on into the bytes it produces itself: in six
// times A, position 1 matches at offset 1 with length 5.
Nrv2eMatch BruteForceMatch(const Bytes& block, int32_t position) {
  Nrv2eMatch best;
  const uint8_t* const here = block.data() + position;
  const int32_t limit = block.size() - position;
  for (int32_t offset = 1; offset <= position; ++offset) {
    int32_t length = 0;
    while (length < limit && here[length] == here[length - offset]) ++length;
    if (length >= 2 && length > best.length) best = {offset, length};
  }
  return best;
}

TEST(Nrv2e, FindsTheNearestLongestMatchAtEveryPosition) {
  std::mt19937 random(5);
  // One finder serves all the blocks, so Begin must forget the block before.
  CNrv2eMatchFinder finder;
  for (const unsigned alphabet : {1, 2, 3, 8, 256, 2}) {
    Bytes block = RandomBytes(random, alphabet == 1 ? 100 : 900, alphabet);
    // Runs of up to 39 zeros bring long overlapping matches even into noise; the margin of 40
    // keeps them inside the block.
    for (int run = 0; run < 12; ++run) {
      std::fill_n(block.begin() + random() % (block.size() - 40), random() % 40, 0);
    }
    finder.Begin(block);
    for (int32_t position = 0; position < std::ssize(block); ++position, finder.Advance(1)) {
      const Nrv2eMatch found = finder.Find();
      const Nrv2eMatch expected = BruteForceMatch(block, position);
      ASSERT_EQ(std::pair(found.offset, found.length), std::pair(expected.offset, expected.length))
          << "alphabet " << alphabet << " at " << position;
    }
  }
}

TEST(Nrv2e, RoundTripsUpToTheLargestBlock) {
  std::mt19937 random(9);
  const Bytes noise = RandomBytes(random, 65000);
  // Both have 65536 bytes. The first can be coded as one literal and a match of 65535, and the
  // second repeats its own start from 65000 bytes back.
  std::vector<Bytes> blocks = {Bytes(65536, 7), noise + Bytes(noise.begin(), noise.begin() + 536)};
  for (const size_t size : {1, 2, 3, 9, 1300, 8192}) {
    for (const unsigned alphabet : {2, 16, 256})
      blocks.push_back(RandomBytes(random, size, alphabet));
  }
  for (const Bytes& block : blocks) ASSERT_TRUE(Decoded(Compressed(block), block.size()) == block);
}

TEST(Nrv2e, RejectsBlocksThatDoNotFitExactly) {
  // 0xEE reads as three literals, then a match with prefix 1 and length 3, and 0x05 as offset 3,
  // so this is ABCABC. For a block of 5 the match goes one byte too far, and 0x07 would mean
  // offset 4 when only three bytes are written.
  const Bytes sound = {0xEE, 'A', 'B', 'C', 0x05};
  const struct {
    const char* fault;
    Bytes coded;
    size_t length;
  } cases[] = {{"a byte too many", sound + Bytes{0}, 6},
               {"a byte too few", Padded(sound, 4), 6},
               {"a literal is missing", {0xE0, 'A', 'B'}, 3},
               {"the match passes the end", sound, 5},
               {"the match starts before the block", Patched(sound, 4, {0x07}), 6},
               {"input for no output", {0}, 0},
               {"an endless offset", Bytes(100), 8192},
               {"a length of 2^32 + 7, which must not wrap to 7",
                Bytes{0b1'0'01'0'0'00, 'A'} + Bytes(7) + Bytes{0b00'10'11'00}, 8}};
  for (const auto& c : cases) EXPECT_EQ(Decoded(c.coded, c.length), std::nullopt) << c.fault;
}

TEST(Nrv2e, DamagedInputStaysInsideItsBuffers) {
  std::mt19937 random(11);
  const Bytes block = RandomBytes(random, 600, 3);
  const Bytes coded = Compressed(block);
  // No shortened code may pass, since it cannot fill the block. A changed byte may still give a
  // valid code, so there the result is not looked at.
  for (size_t at = 0; at < coded.size(); ++at) {
    EXPECT_EQ(Decoded(Bytes(coded.begin(), coded.begin() + at), block.size()), std::nullopt);
    for (int round = 0; round < 20; ++round) {
      Decoded(Patched(coded, at, RandomBytes(random, 1)), block.size());
    }
  }
}

}  // namespace
}  // namespace tarnwick
