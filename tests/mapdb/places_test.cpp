/*
 * Checks the stored tables behind place search: the tree of administrative areas, the name index
 * beside it, and the directory that maps running feature numbers to tiles. Tests fill a section or
 * directory in a ScratchStore, often reopen it so that the answers come from stored data, and then
 * query it. To check or damage single records, the Places fixture opens the area table's records a
 * second time, past the area table's own methods.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mapdb/places/admin_area_section.h"
#include "mapdb/places/tile_directory.h"
#include "scratch_store.h"
#include "support/expect_fatal.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

class Places : public testing::Test {
 protected:
  Places() { section_.Create(store_.Get()); }

  // The stored records, for a look at their bytes.
  void OpenRecords(CRecordTable& table) {
    // The address of the record table is stored right behind the area table's header.
    StoreAddress link = areas_.Address();
    link.offset += STORED_SIZE_OF<RecordHeader>;
    table.Open(store_.Get(), store_.Get()->Device()->ReadValue<StoreAddress>(link));
  }

  ScratchStore store_;
  CAdminAreaSection section_;
  CAdminAreaTable& areas_ = section_.GetAreaTable();
};

TEST_F(Places, ChainsChildrenInOrderOfAdditionAndSurvivesACopy) {
  EXPECT_EQ(areas_.FindById(0), NO_AREA);
  ScratchStore other;
  CAdminAreaTable source;
  source.Create(other.Get());
  const int32_t root = source.AddArea("Land", NO_AREA, 0);
  source.AddArea("Ash", root, 3);
  source.AddArea("Ash", 1, 4);
  source.AddArea("Birch", root, 7);
  source.SetBounds(source.AddArea("Cedar", root, 9), {-1, 2, 3, 4});
  areas_.CopyFrom(source);
  source.Destroy();
  store_.Reopen(section_);

  // Parent, first and last child, previous and next sibling as index + 1; then the id.
  const std::vector<int> columns[] = {{0, 2, 5, 0, 0, 0},
                                      {1, 3, 3, 0, 4, 3},
                                      {2, 0, 0, 0, 0, 4},
                                      {1, 0, 0, 2, 5, 7},
                                      {1, 0, 0, 4, 0, 9, -1, 2, 3, 4}};
  CRecordTable table;
  OpenRecords(table);
  for (int row = 0; row < 5; ++row) {
    int column = 0;
    // Reading starts at column 1. In row 0 the values 2 and 5 stand for areas 1 and 4, the first
    // and last child, and 0 stands for none.
    for (const int value : columns[row]) EXPECT_EQ(table.ReadInt(row, ++column), value);
    EXPECT_EQ(areas_.FindById(areas_.ReadArea(row).id), row);
  }
  // Ids beyond 16 bits must not be taken for those they would wrap to.
  for (const int32_t id : {1, 8, 10, -1, 0x10003, -0xFFFD}) {
    // The low 16 bits of both 0x10003 and -0xFFFD are 3, the id of the first Ash.
    EXPECT_EQ(areas_.FindById(id), NO_AREA);
  }
  EXPECT_EQ(areas_.GetName(3), "Birch");
  EXPECT_EQ(areas_.ReadArea(4).bounds, (Rect{-1, 2, 3, 4}));
}

TEST_F(Places, RefusesTheAreaWhoseLinkWouldWrap) {
  areas_.AddArea("Land", NO_AREA, 0);
  CRecordTable table;
  OpenRecords(table);
  // Links are stored as index + 1, so area 65534 takes 65535, the largest 16-bit value. Area 65535
  // would need 65536, which wraps to 0 and reads as no area. The refused call must leave the
  // parent's last child and the pool unchanged.
  table.Records().Resize(CAdminAreaTable::MAX_AREAS - 1);
  EXPECT_EQ(areas_.AddArea("Last", 0, 65534), 65534);
  EXPECT_EQ(areas_.AddArea("One too many", 0, 65535), NO_AREA);
  EXPECT_EQ(areas_.ReadArea(0).last_child, 65534);
  EXPECT_EQ(table.Pool().Count(), 2);
}

TEST_F(Places, LinksThatFormNoTreeAreCorrupt) {
  areas_.AddArea("Land", NO_AREA, 0);
  areas_.AddArea("Ash", 0, 1);
  areas_.AddArea("Birch", 0, 2);
  CRecordTable table;
  OpenRecords(table);
  const AdminArea damaged[] = {{.parent = 1}, {.first_child = 2}, {.next_sibling = 0}};
  for (const AdminArea& area : damaged) {
    table.Records().Set(1, area);
    EXPECT_FATAL(areas_.ReadArea(1), FATAL_DATA_CORRUPT);
  }

  // Climbing from this sibling to its parent would lead to the same sibling again.
  table.Records().Set(1, AdminArea{.parent = 0, .next_sibling = 2});
  EXPECT_EQ(areas_.ReadArea(1).next_sibling, 2);
  // Area 1 itself is unchanged here; reading it fails because its next sibling now names it as
  // parent. ReadArea therefore checks neighbours as well as the record.
  table.Records().Set(2, AdminArea{.parent = 1, .previous_sibling = 1});
  EXPECT_FATAL(areas_.ReadArea(1), FATAL_DATA_CORRUPT);
}

TEST_F(Places, TheNameIndexIsOrderedByKindThenArea) {
  // Records are appended in their final order. The kind counts first, so area 9 of the first kind
  // stands before area 2 of the streets.
  section_.AppendIndexRecord({9, SEARCH_KIND_AREA, 0}, {});
  section_.AppendIndexRecord({2, SEARCH_KIND_STREET, 1}, std::vector{5, 6});
  section_.AppendIndexRecord({2, SEARCH_KIND_STREET, 2}, std::vector{7});
  section_.AppendIndexRecord({4, SEARCH_KIND_STREET, 1}, std::vector{8});
  store_.Reopen(section_);
  EXPECT_EQ(section_.LowerBound(SEARCH_KIND_STREET, 2), 1);
  EXPECT_EQ(section_.LowerBound(SEARCH_KIND_STREET, 3), 3);
  EXPECT_EQ(section_.LowerBound(SEARCH_KIND_PLACE, 0), 4);
  EXPECT_EQ(section_.ReadIndexRecord(2), (NameIndexRecord{2, SEARCH_KIND_STREET, 2}));
  EXPECT_EQ(section_.ReadFeatures(1), CIntArray({5, 6}));
  EXPECT_TRUE(section_.ReadFeatures(0).IsEmpty());
}

TEST(TileDirectory, NumbersFeaturesWithoutGapsAcrossEmptyTiles) {
  ScratchStore store;
  CTileDirectory tiles;
  tiles.Create(store.Get());
  int node = 0;
  for (const int count : {10, 0, 5, 0}) {
    ++node;
    tiles.AppendRange(POINT_TILES, node, 4, count, {node, 0});
  }
  store.Reopen(tiles);
  // The empty second tile starts at point 10 as well, yet 10 must resolve to range 2, which holds
  // points 10 to 14. Point 12 is then index 12 - 10 = 2 within that tile.
  const std::pair<int, int> cases[] = {{-1, -1}, {0, 0}, {9, 0}, {10, 2}, {14, 2}, {15, -1}};
  for (const auto& [point, range] : cases) EXPECT_EQ(tiles.FindPointTile(point), range);
  EXPECT_EQ(tiles.Locate(POINT_TILES, 12).index, 2);
  EXPECT_EQ(tiles.ReadRange(POINT_TILES, 2).node_and_layer, 3u * 8 + 4);
  EXPECT_EQ(tiles.GetPointLimit(), 15);
  EXPECT_EQ(tiles.GetLineLimit(), 0);
  EXPECT_EQ(tiles.FindLineTile(0), -1);
}

TEST(TileDirectory, EndlessChainsAndPiecesOutsideTheirTileAreCorrupt) {
  ScratchStore store;
  CTileDirectory tiles;
  tiles.Create(store.Get());
  tiles.AppendRange(ROAD_TILES, 1, 0, 1, {1, 0});
  tiles.AppendPiece({0, 1});
  tiles.AppendPiece({0, 0});
  tiles.AppendFirstPiece(0);
  EXPECT_FATAL(tiles.GetPieces(1), FATAL_DATA_CORRUPT);
  // The tile holds one road, number 0, so number 1 lies past the end.
  EXPECT_FATAL(tiles.Locate(ROAD_TILES, 1), FATAL_DATA_CORRUPT);
}

}  // namespace
}  // namespace tarnwick
