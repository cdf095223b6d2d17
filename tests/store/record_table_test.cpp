/*
 * Drives text pools and record tables over in-memory stores and checks the numbers returned, the
 * values read back and the raw bytes of the streams. A row stores a text as its number in the
 * table's pool, so several cases follow those numbers through appending, rewriting and copying.
 * Pools and tables are also opened again by address, in the same store or in a packed copy, which
 * shows that the stored bytes alone are enough.
 */
#include "foundation/store/record_table.h"

#include "store/store_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Columns = std::vector<ColumnType>;

std::vector<String> TextsOf(const CStringPool& pool) {
  std::vector<String> texts;
  for (int32_t number = 0; number < pool.Count(); ++number) texts.push_back(pool.Get(number));
  return texts;
}

bool AppendText(CRecordTable& table, const String& text) {
  const auto row = table.NewRow();
  row->At(0).SetString(text);
  return table.AppendRow(*row);
}

// A full pool, without the time that filling it takes.
void FillWithEmptyTexts(CStringPool& pool, int32_t count) {
  // A pool of n texts has n + 1 offsets, with text k lying between offsets k and k + 1, so equal
  // offsets throughout make every text empty.
  pool.Items().Offsets().Resize(count + 1);
}

TEST(StringPool, SharesEqualTextsOnlyWhenIndexed) {
  for (const bool indexed : {false, true}) {
    const auto store = NewStore();
    CStringPool pool;
    pool.Create(store, indexed, /*limited=*/false);
    for (const char* text : {"Rue", "", "Avenue"}) pool.Add(text);
    CStringPool reopened;
    reopened.Open(store, pool.Address());
    // With an index the text is found under its old number 0, without one it is appended as number
    // 3. That leaves three or five texts, so number 5 is out of range in both runs.
    EXPECT_EQ(reopened.Add("Rue"), indexed ? 0 : 3);
    EXPECT_EQ(reopened.Add(""), indexed ? 1 : 4);
    EXPECT_EQ(reopened.Get(1), "");
    EXPECT_EQ(reopened.Get(2), "Avenue");
    EXPECT_CORRUPT(reopened.Get(5));
    reopened.Destroy();
    EXPECT_EQ(OwnStreamCount(*store), 0);
  }
}

TEST(StringPool, CopiesInUnsignedByteOrderForBisection) {
  const auto store = NewStore();
  CStringPool pool;
  pool.Create(store, /*indexed=*/true, /*limited=*/false);
  for (const char* text : {"z", "abc", "\xE9", "B", "ab"}) pool.Add(text);
  CStringPool sorted;
  sorted.Create(store, /*indexed=*/false, /*limited=*/false);
  // CopyTo returns the new number for each old one: "z" was 0 and is now 3, "B" was 3 and is now
  // 0. Compared as a signed char, \xE9 would be negative and sort first.
  EXPECT_THAT(ToVector(pool.CopyTo(sorted, /*by_index=*/true).value()), ElementsAre(3, 2, 4, 0, 1));
  EXPECT_THAT(TextsOf(sorted), ElementsAre("B", "ab", "abc", "z", "\xE9"));
  for (int32_t number = 0; number < 5; ++number) {
    EXPECT_EQ(sorted.FindSorted(sorted.Get(number)), number);
  }
}

TEST(StringPool, ALimitedPoolStillKnowsItsTextsWhenFull) {
  CStringPool pool;
  pool.Create(NewStore(), /*indexed=*/true, /*limited=*/true);
  FillWithEmptyTexts(pool, 65535);
  // Numbers 0 to 65534 are taken, so "last" gets the highest number that fits in 16 bits. A new
  // text is then refused with -1, but one already held needs no room.
  EXPECT_EQ(pool.Add("last"), 65535);
  EXPECT_EQ(pool.Add("more"), -1);
  EXPECT_EQ(pool.Add("last"), 65535);
}

TEST(RecordTable, AlignsEachColumnToItsSize) {
  // A column starts at a multiple of its own size, and the record is rounded up so that the next
  // one is aligned too: 1 + 3 unused + 4 = 8, and 4 + 1 = 5 becomes 8.
  const std::pair<Columns, int32_t> cases[] = {{{COL_U8, COL_I32}, 8},
                                               {{COL_I32, COL_U8}, 8},
                                               {{COL_U8, COL_U8}, 2},
                                               {{COL_TEXT16, COL_U16, COL_U16}, 6},
                                               {{}, 0}};
  for (const auto& [columns, size] : cases) EXPECT_EQ(CRecordTable::RecordSize(columns), size);
}

TEST(RecordTable, PacksRowsAndConvertsThemByTheirRealLayout) {
  const auto store = NewStore();
  CStoreDevice& device = *store->Device();
  CRecordTable table;
  table.Create(store, Columns{COL_U8, COL_I32, COL_TEXT16, COL_TEXT32, COL_U16}, true, false);
  const auto row = table.NewRow();
  row->At(0).SetInt(300);
  row->At(1).SetInt(-2);
  row->At(2).SetString("a");
  row->At(3).SetString("bc");
  row->At(4).SetInt(-2);
  ASSERT_TRUE(table.AppendRow(*row));
  ASSERT_TRUE(table.AppendRow(*row->Clone(/*deep=*/true)));
  // The first column keeps one byte, 300 - 256 = 44, and the last keeps two, 65536 - 2 = 65534.
  // Duplicates are kept, so the clone's texts get the numbers 2 and 3.
  EXPECT_EQ(StreamBytes(device, 64), Words({44, -2, 0, 1, 65534, 44, -2, 2, 3, 65534}));
  // The 5 and 20 are the column count and the record size. Each column has two type bits, the
  // first column's lowest, and one bit in the last word that marks text: COL_U8 and COL_TEXT32 are
  // both 01 and differ only there.
  EXPECT_EQ(BytesAt(device, table.Address(), 48), Words({7, 0, 48, 5, 0, 5, 32}) +
                                                      Bytes({1, 0, 5, 0, 20, 0, 0, 0}) +
                                                      Words({0, 0b10'01'00'11'01, 0b01100}));

  CRecordTable packed;
  packed.Open(Packed(store), table.Address());
  const auto read = packed.ReadRow(1);
  EXPECT_EQ(read->At(0).GetInt(), 44);
  EXPECT_EQ(read->At(1).GetInt(), -2);
  EXPECT_EQ(read->At(2).GetString(), "a");
  EXPECT_EQ(packed.ReadText(1, 3), "bc");
  EXPECT_EQ(packed.ReadInt(1, 4), 65534);
  EXPECT_CORRUPT(packed.ReadRow(2));

  CRecordTable::SwapByteOrder(store, table.Address());
  // Each value is turned within its own width, so the single byte 44 stays first in its word and
  // the 16-bit 2 becomes 2 << 16. Turning whole words would misplace both.
  EXPECT_EQ(StreamBytes(device, 64),
            BigEndianWords({44 << 24, -2, 0, 1, 0xFFFE0000, 44 << 24, -2, 2 << 16, 3, 0xFFFE0000}));
  EXPECT_EQ(BytesAt(device, table.Address(), 48),
            BigEndianWords({7, 0, 48, 5, 0, 5, 32}) + Bytes({1, 0, 0, 5, 0, 20, 0, 0}) +
                BigEndianWords({0, 0b10'01'00'11'01, 0b01100}));
  EXPECT_EQ(BytesAt(device, {5, 32}, 32), BigEndianWords({5, 32, 32, 0, -1, -1, 5, 64}));
  EXPECT_EQ(StreamBytes(device, 65), BigEndianWords({0, 1, 3, 4, 6}));
  EXPECT_EQ(StreamBytes(device, 66), (Bytes{'a', 'b', 'c', 'a', 'b', 'c'}));
}

TEST(RecordTable, KeepsThirtyTwoColumnsOrNone) {
  Columns many;
  for (int column = 0; column < 32; ++column) many.push_back(ColumnType(1 + column % 5));
  for (const Columns& columns : {many, Columns{}}) {
    const auto store = NewStore();
    CRecordTable table;
    table.Create(store, columns, false, false);
    ASSERT_TRUE(table.AppendRow(*table.NewRow()));
    table.Open(store, table.Address());
    EXPECT_TRUE(std::ranges::equal(table.ColumnTypes(), columns));
    // Without columns a record has no bytes, yet the table must still know that it has a row.
    EXPECT_EQ(table.ReadRow(0)->Count(), std::ssize(columns));
    table.Destroy();
    EXPECT_EQ(OwnStreamCount(*store), 0);
  }
}

TEST(RecordTable, RewritesARowWithoutStoringItsTextAgain) {
  CRecordTable table;
  table.Create(NewStore(), Columns{COL_TEXT16, COL_U16}, /*keep_duplicate_texts=*/true, true);
  for (const char* name : {"Alder", "Birch"}) AppendText(table, name);
  const auto row = table.ReadRow(1);
  row->At(1).SetInt(9);
  ASSERT_TRUE(table.WriteRow(1, *row));
  EXPECT_EQ(table.ReadInt(1, 1), 9);
  // Duplicates are kept, so storing the unchanged "Birch" again would make this 3.
  EXPECT_EQ(table.Pool().Count(), 2);
  row->At(0).SetString("Cedar");
  ASSERT_TRUE(table.WriteRow(0, *row));
  EXPECT_EQ(table.ReadText(0, 0), "Cedar");
  EXPECT_EQ(table.ReadText(1, 0), "Birch");
}

TEST(RecordTable, RefusesRowsBeyondItsLimits) {
  for (const bool limited : {false, true}) {
    CRecordTable table;
    table.Create(NewStore(), Columns{COL_U8}, false, limited);
    table.Records().Resize(65535);
    EXPECT_TRUE(table.AppendRow(*table.NewRow()));
    EXPECT_EQ(table.AppendRow(*table.NewRow()), !limited);
  }
  CRecordTable source;
  source.Create(NewStore(), Columns{COL_TEXT16}, true, false);
  AppendText(source, "copied");
  CRecordTable narrow;
  narrow.Create(NewStore(), Columns{COL_TEXT16}, true, false);
  FillWithEmptyTexts(narrow.Pool(), 65535);
  // This table is not limited, but a COL_TEXT16 column holds only 16-bit text numbers, and "fits"
  // takes the last one. The refused row and the refused copy must leave the existing row as it
  // was.
  EXPECT_TRUE(AppendText(narrow, "fits"));
  EXPECT_FALSE(AppendText(narrow, "does not"));
  EXPECT_FALSE(source.CopyTo(narrow));
  EXPECT_EQ(narrow.Count(), 1);
  EXPECT_EQ(narrow.ReadText(0, 0), "fits");
}

TEST(RecordTable, CopiesKeepEachRowsTextHoweverThePoolsNumberThem) {
  const char* const names[] = {"Rue", "Avenue", "Rue", "Place"};
  // Copying from a table that shares texts to one that keeps duplicates takes the texts in sorted
  // order, so rows numbered 0, 1, 0, 2 must become 2, 0, 2, 1.
  const struct {
    bool source_keeps, copy_keeps;
    std::vector<String> pool;
  } cases[] = {{true, true, {"Rue", "Avenue", "Rue", "Place"}},
               {true, false, {"Rue", "Avenue", "Place"}},
               {false, false, {"Rue", "Avenue", "Place"}},
               {false, true, {"Avenue", "Place", "Rue"}}};
  for (const auto& c : cases) {
    CRecordTable source;
    source.Create(NewStore(), Columns{COL_TEXT16}, c.source_keeps, true);
    for (const char* name : names) AppendText(source, name);
    CRecordTable copy;
    copy.Create(NewStore(), source.ColumnTypes(), c.copy_keeps, true);
    ASSERT_TRUE(source.CopyTo(copy));
    EXPECT_EQ(TextsOf(copy.Pool()), c.pool);
    for (int32_t row = 0; row < 4; ++row) EXPECT_EQ(copy.ReadText(row, 0), names[row]);
  }
}

TEST(RecordTable, RefusesImpossibleLayouts) {
  const auto store = NewStore();
  CRecordTable table;
  table.Create(store, Columns{COL_U16, COL_U16}, false, false);
  const StoreAddress at = table.Address();
  // Too many columns, a column without type, a wrong record size, an unknown type.
  const std::pair<int32_t, uint8_t> damages[] = {{30, 33}, {30, 3}, {32, 2}, {44, 1}};
  for (const auto& [offset, byte] : damages) {
    const auto damaged = OpenImage(ImageOf(store));
    // The column count is at offset 30 and the record size at 32. Bit 0 at offset 44 marks the
    // first COL_U16, whose type bits are 10, as text, and no type has that pair.
    damaged->Device()->WriteValue({at.stream, at.offset + offset}, byte);
    EXPECT_CORRUPT(CRecordTable().Open(damaged, at)) << offset;
  }
}

}  // namespace
}  // namespace tarnwick
