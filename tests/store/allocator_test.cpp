/*
 * Checks how the store hands out blocks and how a header made of typed fields is kept in one. The
 * tests compare raw stream bytes, so they pin the stored format as well as the behaviour.
 */
#include "foundation/store/stored_header.h"
#include "store/store_fixture.h"

namespace tarnwick {
namespace {

// The streams fit classes 16 bytes apart up to 240, then 256 apart: 240 is the 15th, stream 2 * 15
// + 1 = 31, and 4096 is 31 + 2 * 16 = 63. Sizes out of range give -1.
TEST(StoreAllocator, ServesEachSizeFromTheSmallestClassThatHoldsIt) {
  const auto store = NewStore();
  const struct {
    int32_t size, stream;
  } cases[] = {{0, 3},    {16, 3},   {17, 5},    {240, 31},  {241, 33},
               {256, 33}, {257, 35}, {4096, 63}, {4097, -1}, {-1, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(store->Allocator().Alloc(c.size).stream, c.stream) << c.size;
}

TEST(StoreAllocator, ReusesTheBlockFreedLastAndShrinksAtTheEnd) {
  const auto store = NewStore();
  CStoreAllocator& allocator = store->Allocator();
  for (const int32_t offset : {0, 32, 64})
    EXPECT_EQ(allocator.Alloc(20), (StoreAddress{5, offset}));
  // Fills the block behind its 12 bytes of header, so that the check after the next Alloc shows
  // the old bytes cleared.
  StoreWrite(*store, 5, 12, 20, Bytes(20, 0xAA).data());
  allocator.Free({5, 32});
  allocator.Free({5, 0});
  // Stream 4 lists the free blocks of stream 5, the last one freed at the end, where Alloc takes
  // it.
  EXPECT_EQ(StreamBytes(*store->Device(), 4), Words({32, 0}));
  EXPECT_EQ(allocator.Alloc(17), (StoreAddress{5, 0}));
  EXPECT_EQ(BytesAt(*store->Device(), {5, 0}, 32), Padded(Words({5, 0, 17}), 32));
  EXPECT_EQ(allocator.Alloc(32), (StoreAddress{5, 32}));
  for (const int32_t offset : {64, 32, 0}) allocator.Free({5, offset});
  EXPECT_EQ(store->Device()->StreamSize(5), 0);
  EXPECT_EQ(store->Device()->StreamSize(4), 0);
}

struct Sample {
  // This order is the stored layout: 1 + 1 + 2 + 8 + 4 = 16 bytes, which with the block's 12 make
  // the 28 checked below.
  auto Fields() { return std::tie(flag, RESERVED<1>, level, corner, pair); }
  bool IsValid() const { return level >= 0; }

  bool flag = false;
  int16_t level = 0;
  Point corner;
  std::array<uint16_t, 2> pair{};
};

TEST(StoredHeader, StoresItsFieldsInEitherByteOrderAndChecksThemOnOpening) {
  const auto store = NewStore();
  StoredHeader<Sample> header;
  header.Create(store);
  *header = {true, 0x0102, {3, -4}, {5, 6}};
  header.Save();
  const StoreAddress at = header.Address();
  EXPECT_EQ(BytesAt(*store->Device(), at, 28),
            Words({5, 0, 28}) + Bytes({1, 0, 2, 1}) + Words({3, -4}) + Bytes({5, 0, 6, 0}));

  StoredHeader<Sample> other;
  other.Open(store, at);
  EXPECT_EQ(EncodeStored(*other), EncodeStored(*header));
  EXPECT_CORRUPT(other.Open(store, {}));
  EXPECT_CORRUPT(other.Open(store, store->Allocator().Alloc(32)));
  header->level = -1;
  header.Save();
  EXPECT_CORRUPT(other.Open(store, at));

  // The refused openings left the earlier values in place: the level is still 0x0102, not -1.
  other.SaveSwapped();
  EXPECT_EQ(BytesAt(*store->Device(), at, 28), BigEndianWords({5, 0, 28}) + Bytes({1, 0, 1, 2}) +
                                                   BigEndianWords({3, -4}) + Bytes({0, 5, 0, 6}));
}

}  // namespace
}  // namespace tarnwick
