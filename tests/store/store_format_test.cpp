// One tiny store in all three forms, spelt out without the code that writes them.
#include "foundation/store/container_file.h"
#include "foundation/store/store_array.h"
#include "store/store_fixture.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

// Its root is an array of the 16-bit numbers 1, 2 and 3.
ObjectRef<CStore> MakeTinyStore(const ObjectRef<CStream>& file = MakeRef<MemoryStream>()) {
  auto store = NewStore(file, 1024);
  CStoreArray array;
  array.Create(store, 2);
  array.AppendRange(std::array<uint16_t, 3>{1, 2, 3});
  store->SetRoot(array.Address());
  return store;
}

void ExpectTinyStore(const ObjectRef<CStore>& store) {
  CStoreArray array;
  array.Open(store, store->GetRoot(), 2);
  EXPECT_THAT(ToVector(array.GetRange<uint16_t>(0, array.Count())), testing::ElementsAre(1, 2, 3));
}

const Bytes STREAM_0 = Words({0, 0, 20, 5, 0, 0, 20, 16, 1});
const Bytes STREAM_5 = Words({5, 0, 20, 64, 2, 0, 0, 0});
const Bytes STREAM_64 = {1, 0, 2, 0, 3, 0};

Bytes ClassTable() {
  Bytes table;
  for (int k = 0; k < 31; ++k) {
    // Sizes rise by 16 up to 240 for k = 14, then by 256 from 256 up to 4096 for k = 30. The 31
    // entries of 24 bytes take 744 bytes, from 36 to 780 in the image.
    const int block_size = k < 15 ? 16 * (k + 1) : 256 * (k - 14);
    table = table + Words({1, 24 * k, 24, 2 + 2 * k, 3 + 2 * k, block_size});
  }
  return table;
}

Bytes TinyImage() {
  // The directory has a start and an end for each stream, then the end of the data: stream 0 runs
  // from 0 to 36, stream 5 from 780 to 812, and an empty stream has two equal entries. Stream 64
  // ends at 818 and is padded to 820, a multiple of four.
  Bytes directory = Words({0, 36, 36, 780, 780, 780, 780, 780, 780, 780, 780, 812});
  for (int stream = 6; stream < 64; ++stream) directory = directory + Words({812, 812});
  return STREAM_0 + ClassTable() + STREAM_5 + Padded(STREAM_64, 8) + directory +
         Words({812, 818, 820});
}

TEST(StoreFormat, PagedFile) {
  // Four pages of 1024 bytes come first, then the stream and the page within it that each one
  // holds, then the 65 stream sizes: 36, 744, three empty, 32, 58 empty, 6. The closing 4096 is
  // where the part after the pages begins.
  const Bytes expected = Padded(STREAM_0, 1024) + Padded(ClassTable(), 1024) +
                         Padded(STREAM_5, 1024) + Padded(STREAM_64, 1024) +
                         Words({1024, 4, 0, 0, 1, 0, 5, 0, 64, 0}) +
                         Words({65, 36, 744, 0, 0, 0, 32}) + Bytes(58 * 4) + Words({6, 4096, 0});
  const auto file = MakeRef<MemoryStream>();
  StoreClose(MakeTinyStore(file));
  EXPECT_EQ(file->bytes, expected);
  // Reading starts from the spelt-out bytes, not the written ones, so a mistake shared by writer
  // and reader still shows.
  ExpectTinyStore(OpenPaged(expected));
}

TEST(StoreFormat, PackedImage) {
  EXPECT_EQ(ImageOf(MakeTinyStore()), TinyImage());
  ExpectTinyStore(OpenImage(TinyImage()));
}

// No coder shortens two bytes, so all 672 blocks are stored as they are.
TEST(StoreFormat, Container) {
  // 1344 is the size of the image and 2808 that of the whole file: 32 + 84 + 4 + 672 * 2 + 1344.
  const Bytes expected = Words({1, 2, 0, 0, 1344, 0, 2808, 0}) + Bytes(21 * 4, 0xFF) + Bytes(4) +
                         [] {
                           Bytes sizes;
                           for (int block = 0; block < 672; ++block) sizes = sizes + Bytes{1, 0};
                           return sizes;
                         }() +
                         TinyImage();
  const TempFolder folder;
  ASSERT_TRUE(WriteContainerFile(CONTAINER_BLOCKS, MakeTinyStore(), NO_STREAM, folder.Path("tiny"),
                                 2,
                                 /*zlib_allowed=*/false, nullptr));
  EXPECT_EQ(ReadFileBytes(folder.Native("tiny")), expected);
  ExpectTinyStore(StoreOpenPacked(OpenContainerFile(MakeRef<MemoryStream>(expected)), 1024, 256));
}

TEST(PackedImage, IsTheSameInAnyPiecesAndMarksDeletedStreams) {
  const auto store = NewStore();
  CStoreDevice& device = *store->Device();
  const int32_t odd = AddStream(device, {1, 2, 3, 4, 5});
  const int32_t deleted = AddStream(device, {6});
  const int32_t last = AddStream(device, {7, 8});
  device.DeleteStream(deleted);
  const Bytes whole = ImageOf(store);
  // The five bytes end at 785 and the next stream starts at 788. A deleted stream ends one before
  // its start, at 787, which sets it apart from an empty one and lets later streams keep their
  // numbers.
  EXPECT_EQ(Bytes(whole.end() - 28, whole.end()), Words({780, 785, 788, 787, 788, 790, 792}));
  EXPECT_EQ(PackedStreamRange(*store, last).first, 788);
  EXPECT_EQ(PackedStreamRange(*store, last).last, 789);

  CMultiPartStream image(store);
  Bytes pieces;
  for (uint8_t byte = 0; image.Read(&byte, 1) == 1; image.Seek(3)) pieces.push_back(byte);
  EXPECT_EQ(pieces, whole);
  EXPECT_EQ(ReadAll(image), whole);

  const auto file = MakeRef<MemoryStream>(whole);
  const auto packed = StoreOpenPacked(file, 30, 10);
  EXPECT_EQ(StreamBytes(*packed->Device(), odd), (Bytes{1, 2, 3, 4, 5}));
  EXPECT_EQ(packed->Device()->StreamSize(deleted), -1);
  EXPECT_TRUE(packed->Device()->IsStream(deleted));
  EXPECT_EQ(ImageOf(packed), whole);
  StoreClose(packed);
  EXPECT_TRUE(file->closed);
}

TEST(PackedImage, RefusesADirectoryThatLeavesTheImage) {
  const Bytes image = TinyImage();
  const size_t last_entry = image.size() - 12;
  // The cases are an image too short for one word, a data end past the image, one that is no
  // multiple of four, a stream ending past the data, one ending 12 before its start, one starting
  // before the image, and an array that names stream 65, which does not exist.
  const Bytes damaged[] = {Bytes(3),
                           Patched(image, image.size() - 4, Words({2000})),
                           Patched(image, image.size() - 4, Words({821})),
                           Patched(image, last_entry, Words({812, 821})),
                           Patched(image, last_entry, Words({812, 800})),
                           Patched(image, last_entry, Words({-4, 2})),
                           Patched(image, 780 + 12, Words({65}))};
  for (const Bytes& bytes : damaged) EXPECT_CORRUPT(ExpectTinyStore(OpenImage(bytes)));
  // Stream 64 has six bytes, so this read must fail although the padding would supply the byte
  // after them.
  EXPECT_CORRUPT(BytesAt(*OpenImage(image)->Device(), {64, 5}, 2));
}

}  // namespace
}  // namespace tarnwick
