/*
 * Pins down the block container byte by byte, then as something a store can be read from. The
 * first tests drive CBlockWriter on memory streams and open the result with OpenContainerFile; the
 * damage tests also ask CheckContainerFile, which judges the layout without decoding a block. The
 * fixture tests write a store to disk with WriteContainerFile, put StoreOpenPacked on top of the
 * reader and compare streams with the original. The patched offsets rely on one layout: a 32-byte
 * header, one word of method bits per 32 blocks, two bytes of stored size per block, then the
 * blocks.
 */
#include "foundation/io/file_stream.h"
#include "foundation/store/container_file.h"
#include "store/store_fixture.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

// Blocks of 8 bytes: eight times A with LZ77, then 1 to 8 and a last short block as they are.
const Bytes SMALL_DATA = Bytes(8, 'A') + Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The header takes 32 bytes, the method word 4 and the three sizes 6, so the blocks start at byte
// 42 and, with 2, 8 and 2 stored bytes, end at the recorded 54. A size is kept less one, so 1, 7,
// 1 mean 2, 8, 2. Block 1 has its method bit set but is stored at its full 8 bytes: a stored size
// equal to the block's length means raw bytes, whatever the bit says.
const Bytes SMALL_CONTAINER = Words({1, 8, 0, 0, 18, 0, 54, 0}) + Words({0b011}) +
                              Bytes{1, 0, 7, 0, 1, 0} + Bytes{0b1'0'01'0'0'11, 'A'} +
                              Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

Bytes Unpacked(const Bytes& container) {
  return ReadAll(*OpenContainerFile(MakeRef<MemoryStream>(container)));
}

TEST(BlockContainer, IsHeaderMethodBitsSizesAndBlocks) {
  MemoryStream source(SMALL_DATA);
  // Starts with 500 bytes of filler, so the comparison also shows that no old content is left
  // after the 54 bytes.
  MemoryStream output(Bytes(500, 0xAA));
  // The segment starts at byte 7 and is 8 long, so its bytes 7 to 14 touch blocks 0 and 1 and
  // leave block 2 out: method bits 0b011.
  ASSERT_TRUE(CBlockWriter({{7, 8}}).WriteFile(source, 8, nullptr, output));
  EXPECT_EQ(output.bytes, SMALL_CONTAINER);
  EXPECT_EQ(Unpacked(SMALL_CONTAINER), SMALL_DATA);
}

TEST(BlockContainer, RoundTripsAtTheEdgesOfItsTables) {
  std::mt19937 random(2);
  // No block at all; two blocks; 32 blocks, which fill one word of method bits exactly; the
  // largest block size, whose raw size of 65536 fits two bytes only because it is kept less one;
  // 17501 blocks with a single byte in the last; and 70000 blocks of one byte.
  const std::pair<int32_t, size_t> cases[] = {{8192, 0},       {8192, 2 * 8192}, {8192, 32 * 8192},
                                              {65536, 200000}, {4, 70001},       {1, 70000}};
  for (const auto& [block_size, size] : cases) {
    // Three quarters noise and one quarter zeros, so that with large blocks a file holds both raw
    // and coded ones.
    MemoryStream source(RandomBytes(random, size * 3 / 4) + Bytes(size - size * 3 / 4));
    MemoryStream output;
    ASSERT_TRUE(CBlockWriter({{0, INT32_MAX}}).WriteFile(source, block_size, nullptr, output));
    EXPECT_TRUE(Unpacked(output.bytes) == source.bytes) << block_size << ' ' << size;
    // Coded on threads, in batches that end in the middle of the blocks and at their end.
    for (const int threads : {3, 16}) {
      // Half the data belongs to the segment and the rest goes to zlib, so both methods are in
      // play. The bytes must not depend on the number of threads, so blocks have to land in their
      // own order whichever is finished first.
      MemoryStream coded_apart;
      ASSERT_TRUE(CBlockWriter({{0, static_cast<int64_t>(size / 2)}})
                      .WriteFile(source, block_size, nullptr, coded_apart));
      MemoryStream coded_together;
      ASSERT_TRUE(CBlockWriter({{0, static_cast<int64_t>(size / 2)}})
                      .WriteFile(source, block_size, nullptr, coded_together, threads));
      EXPECT_TRUE(coded_together.bytes == coded_apart.bytes) << block_size << ' ' << threads;
    }
  }
}

TEST(BlockContainer, StoresABlockRawWhenZlibFails) {
  // A zlib stream needs six bytes for its header and checksum alone, so four bytes of output make
  // it fail although 1000 zeros pack well. The result must then be the block itself.
  const Bytes block(1000);
  Bytes too_small(4);
  const auto stored = CBlockWriter({}).CompressBlock(block, BLOCK_ZLIB, too_small);
  EXPECT_TRUE(std::ranges::equal(stored, block));
}

TEST(BlockContainer, RefusesDamagedHeadersTablesAndBlocks) {
  const auto open = [](const Bytes& bytes) {
    return OpenContainerFile(MakeRef<MemoryStream>(bytes));
  };
  const Bytes& sound = SMALL_CONTAINER;
  // Faults that the header and the tables give away, so checking and opening must both catch them.
  // A size of 2^32 would need 2^29 table entries, and a block size above 65536 does not fit the
  // two-byte sizes. The 8 at byte 38 means 9 stored bytes in a block of 8, and the 2 at byte 40
  // means 3 in the last block of 2. The 7 at byte 36 lengthens block 0 from 2 to 8 bytes, which
  // moves the end from 54 to 60.
  const std::pair<const char*, Bytes> at_opening[] = {
      {"block size 0", Patched(sound, 4, Words({0}))},
      {"block size 12", Patched(sound, 4, Words({12}))},
      {"block size 131072", Patched(sound, 4, Words({131072}))},
      {"tables larger than the file", Patched(sound, 16, Words({0, 1}))},
      {"negative size", Patched(sound, 16, Words({-1, -1}))},
      {"never finished", Patched(sound, 24, Words({0, 0}))},
      {"shorter than recorded", Patched(sound, 24, Words({55, 0}))},
      {"stored size above the block size", Patched(sound, 38, {8})},
      {"stored size above the last block's length", Patched(sound, 40, {2})},
      {"stored sizes past the end", Patched(sound, 36, {7})},
      {"cut in the header", Padded(sound, 20)},
      {"cut in the tables", Padded(sound, 41)},
      {"cut in a block", Padded(sound, sound.size() - 1)}};
  for (const auto& [fault, bytes] : at_opening) {
    EXPECT_EQ(CheckContainerFile(MakeRef<MemoryStream>(bytes)), ContainerCheck::DAMAGED) << fault;
    EXPECT_CORRUPT(open(bytes)) << fault;
  }

  // The layout still adds up here, so the check answers SOUND and only decoding finds the fault.
  // With the method bits cleared, block 0 goes to zlib, which cannot read it. The other patch is a
  // well-formed code for six times A where the block needs eight.
  const std::pair<const char*, Bytes> at_reading[] = {
      {"wrong method", Patched(sound, 32, {0})},
      {"wrong length", Patched(sound, 42, {0b1'0'01'0'1'1'0})}};
  for (const auto& [fault, bytes] : at_reading) {
    EXPECT_EQ(CheckContainerFile(MakeRef<MemoryStream>(bytes)), ContainerCheck::SOUND) << fault;
    const auto reader = open(bytes);
    EXPECT_CORRUPT(ReadAll(*reader)) << fault;
  }

  // Another first word means another kind of file, which gives a null result and not an error.
  EXPECT_FALSE(open(Patched(sound, 0, {2})));
  EXPECT_CORRUPT(StoreOpenPacked(open({}), 1024, 256));
}

TEST(BlockContainer, IsToldDamagedWhenCutAnywhereOrWhenItsTablesPointPastItsEnd) {
  std::mt19937 random(7);
  // Eight blocks: three of noise, four of zeros that pack well, and a last one of only 100 bytes.
  MemoryStream source(RandomBytes(random, 3 * 8192) + Bytes(4 * 8192 + 100));
  MemoryStream output;
  ASSERT_TRUE(CBlockWriter({{8192, 2 * 8192}}).WriteFile(source, 8192, nullptr, output));
  const Bytes& whole = output.bytes;
  const auto check = [](const Bytes& bytes) {
    return CheckContainerFile(MakeRef<MemoryStream>(bytes));
  };

  EXPECT_EQ(check(whole), ContainerCheck::SOUND);
  EXPECT_EQ(check(whole + Bytes(3, 0xEE)), ContainerCheck::SOUND) << "more than it needs";
  // Too short to say what it was meant to be, or something else.
  for (const size_t cut : {0, 1, 3}) {
    EXPECT_EQ(check(Padded(whole, cut)), ContainerCheck::NOT_A_CONTAINER) << cut;
  }
  // The whole first word has to match: 0x100 and 0x01000001 share bytes with the expected 1 and
  // still do not count.
  for (const Bytes& other : {Bytes{'{', '"'}, Words({2}), Words({0x100}), Bytes{1, 0, 0, 1}}) {
    EXPECT_EQ(check(other + whole), ContainerCheck::NOT_A_CONTAINER);
  }
  // From four bytes on the first word is complete, so a cut file is known to be a container and
  // counts as damaged.
  for (size_t cut = 4; cut < whole.size(); ++cut) {
    EXPECT_EQ(check(Padded(whole, cut)), ContainerCheck::DAMAGED) << cut;
  }

  // Stored sizes changed at random, against the end of the last block added up here.
  const size_t blocks = 8;
  // The header and one word of method bits, which is enough for up to 32 blocks.
  const size_t sizes_at = 32 + 4;
  // Adds up the sizes without the code under test; each is kept less one, hence the + 1.
  const auto stored_end = [&](const Bytes& bytes) {
    size_t end = sizes_at + 2 * blocks;
    for (size_t block = 0; block < blocks; ++block) {
      end += LoadLe<uint16_t>(&bytes[sizes_at + 2 * block]) + 1;
    }
    return end;
  };
  ASSERT_EQ(stored_end(whole), whole.size());
  for (int round = 0; round < 300; ++round) {
    Bytes changed = whole;
    const size_t block = random() % blocks;
    // The value drawn is below the block's length, so the stored size, one more, never exceeds it.
    // Only the end of the last block then decides which answer is expected.
    const auto length = static_cast<int>(block + 1 < blocks ? 8192 : 100);
    const auto stored = static_cast<uint16_t>(random() % length);
    changed[sizes_at + 2 * block] = static_cast<uint8_t>(stored);
    changed[sizes_at + 2 * block + 1] = static_cast<uint8_t>(stored >> 8);
    const ContainerCheck expected =
        stored_end(changed) <= changed.size() ? ContainerCheck::SOUND : ContainerCheck::DAMAGED;
    EXPECT_EQ(check(changed), expected) << block << ' ' << stored;
  }
}

// Answers the writer's progress calls and counts them. With cancel_after at 0 the announcement
// itself is refused, with 3 the third Step is, and with -1 nothing is, since steps counts up from
// 1 and never meets it.
class CountingProgress : public CBlockProgress {
 public:
  bool NextPart(int32_t block_count) override {
    announced = block_count;
    return cancel_after != 0;
  }
  bool Step() override { return ++steps != cancel_after; }

  int cancel_after = -1;
  int announced = 0;
  int steps = 0;
};

class ContainerFileTest : public testing::Test {
 protected:
  // Streams 64 to 67: for zlib, the segments, incompressible, and empty.
  ContainerFileTest() {
    for (const unsigned alphabet : {4, 4, 256}) {
      AddStream(*store_->Device(), RandomBytes(random_, 30001, alphabet));
    }
    store_->Device()->CreateStream();
  }

  // Writes to the same map.fdb each time. Blocks touched by segment_stream get the LZ77 method,
  // and the others get zlib if it is allowed.
  bool Write(int32_t segment_stream, bool zlib_allowed, CBlockProgress* progress = nullptr,
             int threads = 1) {
    return WriteContainerFile(CONTAINER_BLOCKS, store_, segment_stream, folder_.Path("map.fdb"),
                              CONTAINER_BLOCK_SIZE, zlib_allowed, progress, threads);
  }
  // Reads the first method word, which covers 32 blocks and so all twelve of this store.
  uint32_t MethodBits() const { return LoadLe<uint32_t>(&ReadFileBytes(file_)[32]); }

  std::mt19937 random_{4};
  ObjectRef<CStore> store_ = NewStore();
  TempFolder folder_;
  // Made from folder_, so it has to stay declared after it.
  std::filesystem::path file_ = folder_.Native("map.fdb");
};

TEST_F(ContainerFileTest, ReadsBackAtRandomOffsetsFromBlocksOfAllThreeKinds) {
  ASSERT_TRUE(Write(65, /*zlib_allowed=*/true));
  // Stream 65 takes roughly bytes 30001 to 60001 of the packed image, which lie in blocks 3 to 7
  // of 8192 bytes. The blocks at both ends are shared with its neighbours and still count as the
  // segment's.
  EXPECT_EQ(MethodBits(), 0b0000'1111'1000u);
  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/true);
  file->Open(folder_.Path("map.fdb"), false, /*read_only=*/true);
  const auto reader = OpenContainerFile(file);
  const auto stored_size = [&](int block) {
    return reader->BlockOffset(block + 1) - reader->BlockOffset(block);
  };
  // Blocks 1, 5 and 9 lie inside streams 64, 65 and 66: one packed by zlib, one by LZ77, and one
  // of noise left raw at its full size.
  EXPECT_LT(stored_size(1), 8192);
  EXPECT_LT(stored_size(5), 8192);
  EXPECT_EQ(stored_size(9), 8192);
  EXPECT_EQ(reader->BlockOffset(12), reader->Header().file_size);

  // Cache blocks of 5000 bytes start and end inside the container's blocks.
  for (const int32_t cache_block : {5000, 16384}) {
    // The cache has room for two blocks only, so random reads keep replacing them.
    const auto packed =
        StoreOpenPacked(OpenContainerFile(MakeRef<MemoryStream>(ReadFileBytes(file_))),
                        2 * cache_block, cache_block);
    ASSERT_EQ(packed->Device()->LastStreamIndex(), 67);
    for (int32_t stream = 0; stream <= 67; ++stream) {
      const int32_t size = store_->Device()->StreamSize(stream);
      ASSERT_EQ(packed->Device()->StreamSize(stream), size);
      // The offset may equal the size, which leaves a length of 0, so reads at the very end and of
      // empty streams are covered too.
      for (int round = 0; round < 30; ++round) {
        const StoreAddress at{stream, int32_t(random_() % (size + 1))};
        const int32_t length = random_() % (size - at.offset + 1);
        ASSERT_TRUE(BytesAt(*packed->Device(), at, length) ==
                    BytesAt(*store_->Device(), at, length));
      }
    }
  }
  // Closing the store must reach down through the reader and close the file under it.
  StoreClose(StoreOpenPacked(reader, PACKED_CACHE_BYTES, PACKED_CACHE_BLOCK_SIZE));
  EXPECT_FALSE(file->IsOpen());
}

TEST_F(ContainerFileTest, DecodesOnlyTheBlocksThatAStoreReads) {
  ASSERT_TRUE(Write(65, /*zlib_allowed=*/true));
  const auto container = MakeRef<MemoryStream>(ReadFileBytes(file_));
  const auto reader = OpenContainerFile(container);
  // Forgets the reads made while opening, so that only the store's own are looked at below.
  container->reads.clear();
  // All twelve blocks lie in one block of the cache.
  const auto packed = StoreOpenPacked(reader, 2 * 131072, 131072);
  // Byte 20000 of stream 66 lies near byte 80000 of the image, and 80000 / 8192 gives block 9.
  EXPECT_EQ(BytesAt(*packed->Device(), {66, 20000}, 2), BytesAt(*store_->Device(), {66, 20000}, 2));

  // The trailer and the directory, stream 0, the two bytes: each read is one stored block.
  std::vector<int32_t> blocks;
  for (const auto& [offset, length] : container->reads) {
    int32_t block = 0;
    while (reader->BlockOffset(block) < offset) ++block;
    EXPECT_EQ(reader->BlockOffset(block + 1) - offset, length);
    blocks.push_back(block);
  }
  EXPECT_EQ(blocks, (std::vector<int32_t>{11, 0, 9}));
}

TEST_F(ContainerFileTest, UsesOneMethodWithoutSegmentsOrWithoutZlib) {
  // Stream 67 is empty, so no block belongs to a segment although one is named, and all twelve are
  // marked for zlib.
  ASSERT_TRUE(Write(67, /*zlib_allowed=*/true));
  EXPECT_EQ(MethodBits(), 0u);
  // Without zlib the blocks outside the segment take the LZ77 method as well: twelve bits set.
  ASSERT_TRUE(Write(65, /*zlib_allowed=*/false));
  EXPECT_EQ(MethodBits(), 0xFFFu);
}

TEST_F(ContainerFileTest, ReportsEachBlockAndLeavesNoFileWhenCancelled) {
  // The first run leaves a file and the second is refused at the announcement, so an earlier file
  // must not survive a cancelled run either. That steps ends at cancel_after shows that Step is
  // not called again after it has refused, with two threads as with one.
  for (const auto& [cancel_after, threads] : {std::pair{-1, 1}, {0, 1}, {3, 1}, {-1, 2}, {3, 2}}) {
    CountingProgress progress;
    progress.cancel_after = cancel_after;
    EXPECT_EQ(Write(NO_STREAM, true, &progress, threads), cancel_after < 0);
    EXPECT_EQ(std::filesystem::exists(file_), cancel_after < 0);
    EXPECT_EQ(progress.announced, 12);
    EXPECT_EQ(progress.steps, cancel_after < 0 ? 12 : cancel_after);
  }
  // The last run above left no file, so one found afterwards could only come from this refused
  // format.
  EXPECT_FALSE(
      WriteContainerFile(2, store_, NO_STREAM, folder_.Path("map.fdb"), 8192, true, nullptr));
  EXPECT_FALSE(std::filesystem::exists(file_));
}

}  // namespace
}  // namespace tarnwick
