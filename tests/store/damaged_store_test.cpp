// Whatever a file holds, using it ends normally or in a fatal error: never in a crash or a hang.
#include <string>

#include "foundation/store/container_file.h"
#include "foundation/store/record_table.h"
#include "store/store_fixture.h"

namespace tarnwick {
namespace {

constexpr int ROUNDS = 120;
constexpr ColumnType COLUMNS[] = {COL_TEXT16, COL_U8, COL_I32};

// Only the first column is set. i * 7 % 31 gives 0, 7, 14, 21, 28, 4 and so on, so the texts
// arrive unsorted, and those of rows 0 to 29 all differ.
void AddRows(CRecordTable& table, int first, int count) {
  for (int i = first; i < first + count; ++i) {
    const auto row = table.NewRow();
    row->At(0).SetString(("Street " + std::to_string(i * 7 % 31)).c_str());
    table.AppendRow(*row);
  }
}

// A table is made of every other structure but the record heap.
ObjectRef<CStore> SampleStore(const ObjectRef<CStream>& file = MakeRef<MemoryStream>()) {
  auto store = NewStore(file, 64);
  CRecordTable table;
  table.Create(store, COLUMNS, /*keep_duplicate_texts=*/false, /*limited=*/true);
  AddRows(table, 0, 20);
  // Exercise finds the table through the root alone.
  store->SetRoot(table.Address());
  return store;
}

void Exercise(const ObjectRef<CStore>& store) {
  CRecordTable table;
  table.Open(store, store->GetRoot());
  for (int32_t row = 0; row < table.Count(); ++row) table.ReadRow(row);
  CRecordTable copy;
  copy.Create(NewStore(), table.ColumnTypes(), /*keep_duplicate_texts=*/true, /*limited=*/true);
  table.CopyTo(copy);
  // The other kinds are only read. In a paged file the damage must also be survived by appending,
  // destroying and creating, which change the structures it may have hit.
  if (store->Device()->Kind() == DEVICE_PAGED_FILE) {
    AddRows(table, 20, 10);
    table.Destroy();
    table.Create(store, COLUMNS, false, false);
  }
  StoreClose(store);
}

// About one file in eight is cut short; the others get one to four changes, each a random byte or
// an aligned word from a list of limits and small numbers. The file must be longer than 4 bytes,
// because at is drawn below its size less 4.
Bytes Damaged(Bytes file, std::mt19937& random) {
  if (random() % 8 == 0) return Padded(file, random() % file.size());
  const int64_t words[] = {0, -1, 1, 5, 56, 65, INT32_MAX, INT32_MIN};
  for (unsigned count = 1 + random() % 4; count > 0; --count) {
    const size_t at = random() % (file.size() - 4);
    file = random() % 2 == 0 ? Patched(file, at, RandomBytes(random, 1))
                             : Patched(file, at & ~3, Words({words[random() % std::size(words)]}));
  }
  return file;
}

void ExpectSurvivesDamage(const Bytes& sound, ObjectRef<CStore> (*open)(const Bytes&)) {
  // The undamaged file must finish first, or a fatal error below would say nothing about the
  // damage.
  ASSERT_EQ(RunIsolated([&] { Exercise(open(sound)); }), Outcome::FINISHED);
  // The seed is fixed, so a round named in a failure can be repeated.
  std::mt19937 random(1);
  int detected = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    const Bytes file = Damaged(sound, random);
    const Outcome outcome = RunIsolated([&] { Exercise(open(file)); });
    EXPECT_THAT(outcome, testing::AnyOf(Outcome::FINISHED, Outcome::FATAL)) << "round " << round;
    detected += outcome == Outcome::FATAL;
  }
  // More than 30 of the 120 rounds must end in a fatal error, which shows that the damage reaches
  // data that is checked.
  EXPECT_GT(detected, ROUNDS / 4);
}

TEST(DamagedStore, PagedFile) {
  const auto file = MakeRef<MemoryStream>();
  StoreClose(SampleStore(file));
  ExpectSurvivesDamage(file->bytes, OpenPaged);
}

TEST(DamagedStore, PackedImage) {
  ExpectSurvivesDamage(ImageOf(SampleStore()), [](const Bytes& file) { return OpenImage(file); });
}

TEST(DamagedStore, Container) {
  CMultiPartStream image(SampleStore());
  MemoryStream container;
  // Bytes 500 to 2999 touch blocks 1 to 11 of 256 bytes, and blocks outside them go to zlib, so
  // damage can land in either coding.
  ASSERT_TRUE(CBlockWriter({{500, 2500}}).WriteFile(image, 256, nullptr, container));
  ExpectSurvivesDamage(container.bytes, [](const Bytes& file) {
    return StoreOpenPacked(OpenContainerFile(MakeRef<MemoryStream>(file)), 4096, 1024);
  });
}

}  // namespace
}  // namespace tarnwick
