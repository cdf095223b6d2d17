/*
 * Checks the paged file from its bytes up and, in the last two tests, the block cache on its own.
 * SMALL_FILE is the common ground: one test produces it, and others open it, whole or patched, to
 * see writes in place, refused tables and refused ranges. A file is its pages, then a table of
 * page owners and stream sizes, then the table's offset in the last eight bytes. The table is cut
 * off at the first structural change and written again by Close. A long random run compares the
 * device with plain vectors.
 */
#include <map>
#include <numeric>

#include "store/store_fixture.h"
#include "support/privileges.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

// Pages of 4 bytes. Stream 0 is 1 2 3 4 5 in pages 0 and 2, stream 1 is deleted and its page free,
// stream 2 is empty.
const Bytes SMALL_FILE = Bytes{1, 2, 3, 4, 0, 0, 0, 0, 5, 0, 0, 0} +
                         Words({4, 3, 0, 0, -1, -1, 0, 1, 3, 5, -1, 0, 12, 0});

TEST(PagedFile, WritesPagesThenTheTableThenItsOffset) {
  // The old 100 bytes must be gone at the end, when the file has 68.
  const auto file = MakeRef<MemoryStream>(Bytes(100, 0xAA));
  CPagedFile device;
  device.Create(file, 4, 4);
  AddStream(device, {1, 2, 3, 4});
  AddStream(device, {9, 9, 9});
  device.CreateStream();
  device.SetStreamSize(0, 7);
  device.Write(0, 4, 3, Bytes{5, 6, 7}.data());
  // Cuts off the 6 and the 7, and the deletion below frees the page with the three 9s. SMALL_FILE
  // has zeros in both places, so released bytes must be cleared by the time the file is closed.
  device.SetStreamSize(0, 5);
  device.DeleteStream(1);
  device.Close();
  EXPECT_EQ(file->bytes, SMALL_FILE);
  EXPECT_TRUE(file->closed);
}

TEST(PagedFile, KeepsTheTableForWritesInPlaceAndCutsItAtTheFirstChange) {
  const auto file = MakeRef<MemoryStream>(SMALL_FILE);
  CPagedFile device;
  device.Open(file, 8);
  // Bytes 3 and 4 of stream 0 are the last of page 0 and the first of page 2, at file offsets 3
  // and 8. No page changes hands, so the table stays as it was.
  device.Write(0, 3, 2, Bytes{7, 8}.data());
  device.Close();
  EXPECT_EQ(file->bytes, Patched(Patched(SMALL_FILE, 3, {7}), 8, {8}));

  device.Open(file, 8);
  // Takes the number of the deleted stream. The table no longer holds then, so the file ends after
  // its three pages of 4 bytes.
  EXPECT_EQ(device.CreateStream(), 1);
  EXPECT_EQ(file->Size(), 12);
  device.SetStreamSize(1, 4);
  EXPECT_EQ(file->Size(), 12) << "the free page is used before the file grows";
  device.DeleteStream(2);
  EXPECT_EQ(device.LastStreamIndex(), 1);
  // Unlike Close, this writes no table, so the file stays at its pages alone.
  device.Discard();
  EXPECT_EQ(file->Size(), 12);
}

TEST(PagedFile, GrowthClearsWhatAnotherWriterLeftInThePage) {
  CPagedFile device;
  // Fills the free page 1 and the three bytes after the 5 with 9. Growing stream 0 from 5 to 10
  // bytes takes in both, as bytes 8 to 9 and 5 to 7, and they must read as zero.
  device.Open(MakeRef<MemoryStream>(Patched(SMALL_FILE, 4, {9, 9, 9, 9, 5, 9, 9, 9})), 8);
  device.SetStreamSize(0, 10);
  EXPECT_EQ(StreamBytes(device, 0), Padded({1, 2, 3, 4, 5}, 10));
}

TEST(PagedFile, RandomOperationsWithTwoCachedPagesAgreeWithVectors) {
  for (const int32_t page_size : {64, 100}) {
    const TempFolder folder;
    std::mt19937 random(page_size);
    std::map<int32_t, Bytes> model;
    CPagedFile device;
    // The cache has room for two pages while a stream can need eight, so pages are written back
    // and loaded again throughout.
    device.CreatePath(folder.Path("pages"), 2 * page_size, page_size);
    for (int step = 0; step < 4000; ++step) {
      if (model.size() < 6) {
        ASSERT_TRUE(model.try_emplace(device.CreateStream()).second);
      }
      auto& [stream, bytes] = *std::next(model.begin(), random() % model.size());
      const size_t offset = random() % (bytes.size() + 1);
      const unsigned choice = random() % 40;
      if (choice < 12) {
        bytes.resize(random() % 500);
        device.SetStreamSize(stream, bytes.size());
      } else if (choice < 26) {
        // The length stops at the end of the stream, because Write refuses ranges beyond it; only
        // SetStreamSize makes a stream longer.
        const Bytes written = RandomBytes(random, random() % (bytes.size() - offset + 1));
        device.Write(stream, offset, written.size(), written.data());
        bytes = Patched(bytes, offset, written);
      } else if (choice < 36) {
        ASSERT_EQ(StreamBytes(device, stream), bytes) << "step " << step;
      } else if (choice < 39) {
        // stream refers into the map's entry, which erase destroys, so the number is copied first.
        const int32_t deleted = stream;
        device.DeleteStream(deleted);
        model.erase(deleted);
        ASSERT_FALSE(device.IsStream(deleted));
      } else {
        device.Close();
        device.OpenPath(folder.Path("pages"), 2 * page_size);
        for (const auto& [kept, content] : model) ASSERT_EQ(StreamBytes(device, kept), content);
      }
    }
    device.Close();
    // Six streams of at most 499 bytes fill at most 48 pages of 64 bytes or 30 of 100, about 3000
    // bytes. A file that is still under 5000 with its table must have reused freed pages.
    EXPECT_LT(std::filesystem::file_size(folder.Native("pages")), 5000u) << "pages are reused";
  }
}

TEST(PagedFile, RefusesAnInconsistentTable) {
  // The table starts at byte 12 with page size 4 and page count 3. Owner and ordinal of each page
  // follow from byte 20, the stream count at 44, the sizes 5, -1 for deleted and 0 from 48, and
  // the table's offset at 60. Page size 8 would put the end of three pages at 24, past the table
  // at 12. Size 9 at byte 48 asks for three pages where stream 0 owns two.
  const struct {
    const char* fault;
    size_t offset;
    int64_t word;
  } cases[] = {{"page size 0", 12, 0},          {"pages overlap the table", 12, 8},
               {"too many pages", 16, 1 << 28}, {"negative page count", 16, -1},
               {"unknown owner", 20, 3},        {"deleted owner", 20, 1},
               {"ordinal too large", 40, 2},    {"ordinal twice", 40, 0},
               {"half-free page", 32, 0},       {"too many streams", 44, 4},
               {"ordinal missing", 48, 9},      {"huge stream", 48, INT32_MAX},
               {"negative size", 56, -2},       {"table beyond the end", 60, 1000}};
  for (const auto& c : cases) {
    const auto file = MakeRef<MemoryStream>(Patched(SMALL_FILE, c.offset, Words({c.word})));
    EXPECT_CORRUPT(CPagedFile().Open(file, 64)) << c.fault;
  }
}

TEST(PagedFile, RefusesRangesOutsideItsStreams) {
  CPagedFile device;
  device.Open(MakeRef<MemoryStream>(SMALL_FILE), 64);
  uint8_t bytes[8] = {};
  EXPECT_CORRUPT(device.Read(0, 4, 2, bytes));
  EXPECT_CORRUPT(device.Read(0, -1, 1, bytes));
  // Offset plus length would overflow 32 bits here, and the range must be refused all the same.
  EXPECT_CORRUPT(device.Write(0, INT32_MAX, 8, bytes));
  EXPECT_CORRUPT(device.Read(1, 0, 1, bytes));
  EXPECT_CORRUPT(device.Read(3, 0, 1, bytes));
  EXPECT_CORRUPT(device.DeleteStream(1));
}

TEST(PagedFile, AMissingOrTinyFileIsAFileError) {
  const TempFolder folder;
  // Seven bytes cannot hold the eight of the table's offset. This must count as a file error, not
  // as damaged data.
  WriteFileBytes(folder.Native("tiny"), Bytes(7));
  EXPECT_FATAL(StoreOpenFile(folder.Path("tiny"), 4096), FATAL_FILE_ERROR);
  EXPECT_FATAL(StoreOpenFile(folder.Path("missing"), 4096), FATAL_FILE_ERROR);
}

TEST(PagedFile, AWriteProtectedStoreIsReadButNotChanged) {
  const TempFolder folder;
  const StoreAddress root{5, 32};
  const auto written = StoreCreateFile(folder.Path("map"), 4096, 2048);
  written->SetRoot(root);
  StoreClose(written);
  std::filesystem::permissions(folder.Native("map"), std::filesystem::perms(0444));

  // Ends the process, so it may run only inside the checks below that expect this. Privileges are
  // given up before opening, since root may write in spite of mode 0444. In the two cases that
  // change the store, the fatal error must come before the _exit.
  const auto as_a_user = [&](auto use) {
    GiveUpPrivileges();
    const auto store = StoreOpenFile(folder.Path("map"), 4096);
    use(*store);
    StoreClose(store);
    _exit(0);
  };
  EXPECT_EXIT(as_a_user([&](CStore& store) { CheckData(store.GetRoot() == root); }),
              testing::ExitedWithCode(0), "");
  EXPECT_FATAL(as_a_user([](CStore& store) { store.SetRoot({}); }), FATAL_FILE_ERROR);
  EXPECT_FATAL(as_a_user([](CStore& store) { store.Allocator().Alloc(20); }), FATAL_FILE_ERROR);
}

TEST(BlockCache, ReplacesTheOldestLoadAndNeverLengthensTheFile) {
  const auto file = MakeRef<MemoryStream>(Bytes{0, 0, 1, 1, 2});
  CBlockCache cache(file, 2, 2);
  std::vector<int> loads;
  // Block 2 replaces block 0, the oldest load although it was just used, so block 1 is still there
  // and block 0 costs the fourth read. Replacing the least recently used block would give 1, 2, 2,
  // 3, 4, 5.
  for (const int32_t block : {0, 1, 0, 2, 1, 0}) {
    EXPECT_EQ(cache.GetBlock(block)[0], block);
    loads.push_back(static_cast<int>(file->reads.size()));
  }
  EXPECT_EQ(loads, (std::vector{1, 2, 2, 3, 3, 4}));

  // Block 2 has one byte in the file and one past its end. Both are set to 7, but only the first
  // is written back, so the file keeps its 5 bytes.
  std::fill_n(cache.GetBlockForWriting(2), 2, 7);
  cache.FlushAll();
  EXPECT_EQ(file->bytes, (Bytes{0, 0, 1, 1, 7}));
}

TEST(BlockCache, ReadsInPiecesOnlyWhatIsUsedAndEachPieceOnce) {
  // Blocks of 16 bytes in pieces of 4; the file ends halfway through block 2.
  Bytes bytes(40);
  std::iota(bytes.begin(), bytes.end(), 1);
  const auto file = MakeRef<MemoryStream>(bytes);
  CBlockCache cache(file, 16, 2, 4);
  const ResidentBlocks resident = cache.Resident();
  using Reads = std::vector<std::pair<int64_t, int32_t>>;
  const auto reads_of = [&](auto&& work) {
    file->reads.clear();
    work();
    return file->reads;
  };

  // The pointer leads to the start of the block, not to the offset asked for, and each byte holds
  // its position plus one, so index 6 gives 7. Bytes 5 and 6 lie in the piece at 4, the only one
  // read.
  EXPECT_EQ(reads_of([&] { EXPECT_EQ(cache.GetBytes(0, 5, 2)[6], 7); }), (Reads{{4, 4}}));
  EXPECT_EQ(reads_of([&] { cache.GetBytes(0, 4, 8); }), (Reads{{8, 4}}));
  // The pieces at 4 and 8 are there already, so the missing ones on either side of them take two
  // reads.
  EXPECT_EQ(reads_of([&] { EXPECT_TRUE(std::equal(&bytes[0], &bytes[16], cache.GetBlock(0))); }),
            (Reads{{0, 4}, {12, 4}}));
  EXPECT_EQ(reads_of([&] { cache.GetBlock(0); }), Reads{});
  // Pieces beyond the end of the file are zero and cost no read.
  EXPECT_EQ(reads_of([&] { EXPECT_EQ(cache.GetBytes(2, 0, 16)[12], 0); }), (Reads{{32, 8}}));

  // The view shows each piece that has been read as a block.
  EXPECT_EQ(resident.block_size, 4u);
  EXPECT_EQ(*resident.Find(36, 4), 37);
  EXPECT_EQ(resident.Find(16, 4), nullptr);
  // Block 1 takes the entry of block 0, the oldest, whose pieces are forgotten.
  cache.GetBytes(1, 4, 4);
  EXPECT_EQ(resident.Find(0, 4), nullptr);
  // Loading block 0 again replaces block 2, by now the oldest. Block 1 keeps its piece at file
  // offset 20, which is why the next step reads around it, 4 bytes at 16 and 8 at 24.
  EXPECT_EQ(reads_of([&] { cache.GetBytes(0, 0, 1); }), (Reads{{0, 4}}));

  // A block to be written is read whole first, so that writing it back keeps its other bytes.
  EXPECT_EQ(reads_of([&] { cache.GetBlockForWriting(1)[0] = 0; }), (Reads{{16, 4}, {24, 8}}));
  cache.FlushAll();
  bytes[16] = 0;
  EXPECT_EQ(file->bytes, bytes);
}

}  // namespace
}  // namespace tarnwick
