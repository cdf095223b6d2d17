/*
 * Checks the containers kept in a store: arrays of fixed-size elements, a heap of reusable slots,
 * and lists of items of varying length built from an offsets array and a data array. Contents are
 * compared with plain vectors or with raw stream bytes, often after reopening from a packed copy.
 * Wrong indexes, sizes and stored values have to be reported as corruption rather than read.
 */
#include "foundation/store/item_list.h"
#include "foundation/store/record_heap.h"
#include "store/store_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Six bytes, so that elements straddle pages and cache blocks.
using Triple = std::array<uint16_t, 3>;

class StoreArrayTest : public testing::Test {
 protected:
  StoreArrayTest() {
    for (uint16_t i = 0; i < 1000; ++i) model_.push_back({i, uint16_t(i * 7), uint16_t(~i)});
    array_.Create(store_, 6);
    array_.AppendRange(model_);
  }

  // Paged, packed, and packed behind a cache that offers no direct view.
  std::vector<ObjectRef<CStore>> AllForms() const {
    // The array keeps its address in all three, so the tests open each of them with
    // array_.Address().
    return {store_, Packed(store_), OpenImage(ImageOf(store_), 100)};
  }

  ObjectRef<CStore> store_ = NewStore();
  std::vector<Triple> model_;
  CStoreArray array_;
};

TEST_F(StoreArrayTest, ReadsTheSameFromEveryFormOfStore) {
  std::mt19937 random(1);
  for (const auto& store : AllForms()) {
    CStoreArray array;
    array.Open(store, array_.Address(), 6);
    ASSERT_EQ(ElementArrayCount(array), 1000);
    for (int round = 0; round < 300; ++round) {
      const int32_t count = random() % 20;
      // The range may end exactly at element 1000, and an empty one may start there.
      const int32_t first = random() % (1001 - count);
      const auto expected = std::span(model_).subspan(first, count);
      ASSERT_THAT(ToVector(array.GetRange<Triple>(first, count)), ElementsAreArray(expected));
      // In odd rounds the buffer has one byte too many, which must keep its 0xEE.
      Bytes raw(6 * count + round % 2, 0xEE);
      ReadRecords(array, first, count, raw);
      const auto* bytes = reinterpret_cast<const uint8_t*>(expected.data());
      ASSERT_EQ(raw, Bytes(bytes, bytes + 6 * count) + Bytes(round % 2, 0xEE));
    }
  }
}

TEST_F(StoreArrayTest, RefusesWrongIndexesSizesAndBuffersEvenWhenCached) {
  for (const auto& store : AllForms()) {
    CStoreArray array;
    EXPECT_CORRUPT(array.Open(store, array_.Address(), 4));
    array.Open(store, array_.Address());
    // These reads come first so that the refusals below are tested with the first and last
    // elements already cached.
    EXPECT_EQ(array.Get<Triple>(0), model_.front());
    EXPECT_EQ(array.Get<Triple>(999), model_.back());
    Bytes two(12);
    EXPECT_CORRUPT(array.Get<Triple>(1000));
    EXPECT_CORRUPT(array.Get<Triple>(-1));
    EXPECT_CORRUPT(array.Get<int32_t>(0));
    EXPECT_CORRUPT(ReadRecords(array, 999, 2, two));
    EXPECT_CORRUPT(ReadRecords(array, 0, 3, two));
    EXPECT_CORRUPT(ReadRecords(array, 1, -1, two));
    // At 6 bytes an element this count overflows 32 bits if multiplied carelessly.
    EXPECT_CORRUPT(array.GetRange<Triple>(0, INT32_MAX));
  }
  EXPECT_CORRUPT(array_.Set(1000, Triple{}));
  // The word at 16 in the array's header is its element size, and zero is refused on opening.
  store_->Device()->WriteValue({array_.Address().stream, array_.Address().offset + 16}, int32_t{0});
  EXPECT_CORRUPT(CStoreArray().Open(store_, array_.Address()));
}

TEST_F(StoreArrayTest, CopiesBetweenStoresAndFreesEverythingWhenDestroyed) {
  CStoreArray source;
  source.Open(Packed(store_), array_.Address());
  CStoreArray copy;
  copy.Create(NewStore(), 6);
  // Twice as long as the source, to show that CopyTo also sets the length.
  copy.Resize(2000);
  source.CopyTo(copy);
  EXPECT_THAT(ToVector(copy.GetRange<Triple>(0, copy.Count())), ElementsAreArray(model_));

  array_.Destroy();
  // Destroy has to give back the header and the data alike, until the image equals that of a new
  // store.
  EXPECT_EQ(ImageOf(store_), ImageOf(NewStore()));
}

TEST(ByteSwap, ConvertsRecordsAcrossChunks) {
  const auto store = NewStore();
  Bytes bytes;
  Bytes swapped;
  // Records of 7 bytes do not line up with chunks of any power of two, so some are likely to
  // straddle two. The field of size 0 takes up no bytes.
  for (int record = 0; record < 10000; ++record) {
    const auto n = static_cast<uint8_t>(record);
    bytes.insert(bytes.end(), {n, 1, 2, 3, 4, 5, 6});
    swapped.insert(swapped.end(), {n, 2, 1, 6, 5, 4, 3});
  }
  const int32_t stream = AddStream(*store->Device(), bytes);
  SwapStream(*store->Device(), stream, {1, 2, 0, 4});
  EXPECT_EQ(StreamBytes(*store->Device(), stream), swapped);
}

TEST(RecordHeap, ReusesTheSlotFreedLastAfterReopening) {
  const auto store = NewStore();
  CRecordHeap heap;
  heap.Create(store, 4);
  for (int32_t slot = 0; slot < 10; ++slot) heap.Set(heap.AllocSlot(), slot * 11);
  heap.FreeSlot(2);
  heap.FreeSlot(7);
  const StoreAddress address = heap.Address();
  EXPECT_EQ(BytesAt(*store->Device(), address, 28), Words({5, 0, 28, 5, 32, 5, 64}));
  // The free slots are stored in the order they were freed and taken from the end: 7, then 2, then
  // the new slot 10.
  EXPECT_EQ(StreamBytes(*store->Device(), 64), Words({2, 7}));
  heap.Close();
  heap.Open(store, address, 4);
  for (const int32_t slot : {7, 2, 10}) EXPECT_EQ(heap.AllocSlot(), slot);
  EXPECT_EQ(heap.Get<int32_t>(9), 99);
  EXPECT_CORRUPT(heap.FreeSlot(11));
}

TEST(ItemList, KeepsItemsOfAnyLengthAndFindsThemByPosition) {
  for (const bool short_offsets : {false, true}) {
    const auto store = NewStore();
    CItemList written;
    written.Create(store, 4, short_offsets);
    EXPECT_EQ(written.FindItem(0), 0);
    EXPECT_EQ(written.FindItem(5), 0);
    ASSERT_TRUE(written.AppendItem(std::array{1, 2, 3}));
    // A number appends an item of that length, to be filled later by WriteItem, which cannot make
    // it longer.
    ASSERT_TRUE(written.AppendItem(0));
    ASSERT_TRUE(written.AppendItem(2));
    written.WriteItem(2, std::array{4, 5});
    EXPECT_CORRUPT(written.WriteItem(0, std::vector({1, 2, 3, 4})));

    CItemList copy;
    copy.Create(store, 4, short_offsets);
    written.CopyTo(copy);
    CItemList list;
    list.Open(Packed(store), copy.Address(), 4);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_THAT(ToVector(list.GetItem<int32_t>(0)), ElementsAre(1, 2, 3));
    EXPECT_EQ(list.ItemLength(1), 0);
    std::array<int32_t, 2> two{};
    EXPECT_EQ(list.ReadItem(2, two), 2);
    EXPECT_THAT(two, ElementsAre(4, 5));
    EXPECT_CORRUPT(list.ReadItem(0, two));
    EXPECT_CORRUPT(list.ItemLength(3));
    std::vector<int32_t> found;
    for (int32_t position = -1; position <= 6; ++position) found.push_back(list.FindItem(position));
    // The items have 3, 0 and 2 elements and start at 0, 3 and 3. Position 3 gives the first item
    // that starts there, the empty one, 4 gives item 2, and from 5 on the answer is the count.
    EXPECT_THAT(found, ElementsAre(-1, 0, 0, 0, 1, 2, 3, 3));
  }
}

TEST(ItemList, ShortOffsetsLimitElementsAndItems) {
  CItemList list;
  list.Create(NewStore(), 1, /*short_offsets=*/true);
  // Short offsets end at 65535. 65534 + 2 is refused and must change nothing, since one more
  // element still fits afterwards. Empty items add no elements but stop at 65536 of them; the
  // 70000 merely bounds the loop.
  EXPECT_TRUE(list.AppendItem(65534));
  EXPECT_FALSE(list.AppendItem(2));
  EXPECT_TRUE(list.AppendItem(1));
  EXPECT_FALSE(list.AppendItem(1));
  while (list.Count() < 70000 && list.AppendItem(0)) {
  }
  EXPECT_EQ(list.Count(), 65536);
  EXPECT_EQ(list.Data().Count(), 65535);
}

TEST(ItemList, RefusesOffsetsThatDescendOrLeaveTheData) {
  CItemList list;
  list.Create(NewStore(), 1, /*short_offsets=*/false);
  list.AppendItem(3);
  list.AppendItem(3);
  // The offsets 0, 3, 6 become 0, 7, 6: item 0 now ends beyond the six elements, and item 1 ends
  // before it starts.
  list.Offsets().Set(1, int32_t{7});
  EXPECT_CORRUPT(list.ItemLength(0));
  EXPECT_CORRUPT(list.ItemLength(1));
}

TEST(ItemList, ConvertsToTheOtherByteOrder) {
  const auto store = NewStore();
  CItemList list;
  list.Create(store, 4, /*short_offsets=*/true);
  list.AppendItem(std::array{1, 2});
  CItemList::SwapByteOrder(store, list.Address(), {4});
  CStoreDevice& device = *store->Device();
  EXPECT_EQ(StreamBytes(device, 5), BigEndianWords({5, 0, 32, 5, 32, 5, 64}) + Words({1}) +
                                        Padded(BigEndianWords({5, 32, 20, 64, 2}), 32) +
                                        Padded(BigEndianWords({5, 64, 20, 65, 4}), 32));
  // One item takes two offsets, its start 0 and its end 2, each now in two big-endian bytes.
  EXPECT_EQ(StreamBytes(device, 64), (Bytes{0, 0, 0, 2}));
  EXPECT_EQ(StreamBytes(device, 65), BigEndianWords({1, 2}));
}

}  // namespace
}  // namespace tarnwick
