/*
 * Checks the parts a leaf is made of: the arithmetic of the tile grid, the cells covered by
 * segments and triangles, the linked and compact forms of the feature grid, and the feature tables
 * built on them. Tables are created in a scratch store, filled, and in several tests copied or
 * opened again by address, so that the stored form is what gets read. Limits are approached from
 * both sides, and a refused feature must leave the table as it was. The last tests check that
 * deleting a leaf frees its streams and that the byte swap reaches each kind of number.
 */
#include "mapdb/layers/feature_table.h"

#include <vector>

#include "mapdb/layers/cell_cover.h"
#include "mapdb/layers/visitors.h"
#include "mapdb/scratch_map.h"

namespace tarnwick {
namespace {

constexpr TileGrid WHOLE_TILE = TileGrid::Over({0, 0, 100000, 100000});

// Follows the chain of a cell from its first link until a negative link ends it; an empty cell
// gives a negative link at once. NextLink takes the cell as well as the link, and the same loop
// serves both grid forms.
std::vector<int> RecordsIn(const CFeatureGrid& grid, Point cell) {
  std::vector<int> records;
  for (int link = grid.FirstLink(cell); link >= 0; link = grid.NextLink(cell, link)) {
    records.push_back(grid.LinkRecord(link));
  }
  return records;
}

TEST(TileGrid, CellRectanglesHoldExactlyThePointsOfTheirCell) {
  // Ten units over three columns and seventeen over five rows do not divide evenly. The first
  // column takes 4 units, -4 to -1, and the last one 3, from 3 to 5.
  const TileGrid grid = {-4, 10, 5, 26, 3, 5};
  EXPECT_EQ(grid.CellRect({0, 0}), (Rect{-4, 10, -1, 13}));
  EXPECT_EQ(grid.CellRect({2, 4}), (Rect{3, 24, 5, 26}));
  for (Point p = {0, grid.y0}; p.y <= grid.y1; ++p.y) {
    for (p.x = grid.x0; p.x <= grid.x1; ++p.x) {
      EXPECT_TRUE(PointInRect(p, grid.CellRect(grid.CellOf(p))));
    }
  }
  // Points outside are not clamped to the grid: y = 27 gives row 5, one past the last row, and x =
  // -5 still gives column 0. Callers have to deal with such results.
  EXPECT_EQ(grid.CellOf({-5, 27}), (Point{0, 5}));
}

TEST(CellCover, WalksSouthOrEastWhicheverWayTheSegmentRuns) {
  // Forty units over four cells make cells of 10 units, so a coordinate divided by 10 gives its
  // cell. Among the cases are a segment within one cell, one through cell corners, which adds no
  // cells beside the diagonal, and some that start and end outside the grid. The last has
  // differences too large for 32 bits.
  const TileGrid grid = {0, 0, 39, 39, 4, 4};
  const struct {
    Point from, to;
    CPairArray cells;
  } cases[] = {
      {{2, 3}, {7, 8}, {{0, 0}}},
      {{35, 5}, {12, 5}, {{1, 0}, {2, 0}, {3, 0}}},
      {{15, 25}, {15, 9}, {{1, 0}, {1, 1}, {1, 2}}},
      {{5, 5}, {25, 25}, {{0, 0}, {1, 1}, {2, 2}}},
      {{2, 5}, {28, 15}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
      {{28, 2}, {12, 28}, {{2, 0}, {2, 1}, {1, 1}, {1, 2}}},
      {{-900, 15}, {900, 16}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
      {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CoverSegmentCells(grid, c.from, c.to), c.cells) << testing::PrintToString(c.from);
    // Swapping the ends must give the same cells in the same order. The segment from (28, 2) to
    // (12, 28) leaves column 2 at y = 15, so row 1 lists both columns, the eastern one first.
    EXPECT_EQ(CoverSegmentCells(grid, c.to, c.from), c.cells);
  }
}

TEST(CellCover, TriangleHasTheCellsOfAllItsPointsAndNoFarOnes) {
  const TileGrid grid = {0, 0, 36, 28, 7, 6};
  Dice dice;
  for (int round = 0; round < 150; ++round) {
    const Rect all = grid.Bounds();
    const Triangle triangle = {dice.In(all), dice.In(all), dice.In(all)};
    const CPairArray cells = CoverTriangleCells(grid, triangle);
    for (Point p; p.y <= grid.y1; ++p.y) {
      for (p.x = 0; p.x <= grid.x1; ++p.x) {
        // One direction of the check: the cell of every whole point inside or on the triangle must
        // be listed. The loop below takes the other direction, with one unit of slack around each
        // cell.
        if (!PointInTriangleClosed(triangle, p)) continue;
        ASSERT_TRUE(cells.Contains(grid.CellOf(p)));
      }
    }
    for (int i = 0; i < cells.Count(); ++i) {
      ASSERT_TRUE(TriangleMeetsRect(triangle, grid.CellRect(cells[i]).Grown(1)));
      // Strictly rising indices mean that the cells come row by row and that none is listed twice.
      ASSERT_TRUE(i == 0 || grid.IndexOf(cells[i - 1]) < grid.IndexOf(cells[i]));
    }
  }
}

TEST(FeatureGrid, BothFormsListTheNewestRecordFirstAfterACopy) {
  ScratchMap scratch;
  const TileGrid layout = {0, 0, 9, 9, 2, 2};
  const auto columns = CLayerSchema(LAYER_POINT).GetColumnTypes();
  CFeatureGrid linked;
  linked.Create(scratch.Store(), false, layout, columns);
  linked.AddToCell({0, 1}, 4);
  for (const int record : {5, 7, 9}) linked.AddToCell({0, 0}, record);
  CFeatureGrid compact;
  compact.Create(scratch.Store(), true, layout, columns);
  // A compact grid can be read before anything has been copied into it.
  EXPECT_TRUE(RecordsIn(compact, {0, 0}).empty());
  linked.CopyTo(compact);

  for (CFeatureGrid* grid : {&linked, &compact}) {
    // Opening the grid by its own address makes the checks read what was stored. The same is done
    // after Reset, which must empty every cell and still let new records in.
    grid->Open(scratch.Store(), grid->Address());
    EXPECT_EQ(RecordsIn(*grid, {0, 0}), (std::vector{9, 7, 5}));
    EXPECT_EQ(RecordsIn(*grid, {0, 1}), (std::vector{4}));
    EXPECT_TRUE(RecordsIn(*grid, {1, 0}).empty() && RecordsIn(*grid, {1, 1}).empty());
    grid->Reset(layout);
    grid->Open(scratch.Store(), grid->Address());
    grid->AddToCell({1, 0}, 3);
    EXPECT_TRUE(RecordsIn(*grid, {0, 0}).empty());
    EXPECT_EQ(RecordsIn(*grid, {1, 0}), (std::vector{3}));
  }
}

TEST(FeatureTable, PolylinesShareVerticesAndSurviveRenumbering) {
  ScratchMap scratch;
  // The ring ends at its first point and the spur starts at one of the ring's corners, so six
  // positions need only four vertices.
  const CPairArray ring = {{50, 90}, {10, 10}, {70, 10}, {50, 90}};
  const CPairArray spur = {{70, 10}, {5, 5}};
  const PolylineAttributes street = {"Mill Lane", "D 12", {"1", "9B", 4}, {"2", "10", 5}, 70000};
  CPolylineTable table;
  table.Create(scratch.Store(), false, WHOLE_TILE);
  ASSERT_TRUE(table.AddPolyline(ring, street.ToRow()));
  ASSERT_TRUE(table.AddPolyline(spur, PolylineAttributes{"Mill Lane"}.ToRow()));
  ASSERT_TRUE(table.BuildGrid(false, true));
  table.SetTag(3);

  for (const bool compact : {false, true}) {
    CPolylineTable copy;
    copy.Create(scratch.Store(), compact, table.GetGrid().GetTileGrid());
    copy.CopyFrom(table);
    copy.Open(scratch.Store(), copy.Address());
    EXPECT_EQ(copy.Tag(), 3);
    EXPECT_EQ(copy.GetVertices().Count(), 4);
    // In the copies the vertices are ordered by y and then by x: (5, 5), (10, 10), (70, 10), (50,
    // 90). The first vertex added, (50, 90), therefore becomes number 3, and the geometry has to
    // follow the new numbers.
    EXPECT_EQ(copy.GetVertices().Find({5, 5}), 0);
    EXPECT_EQ(copy.GetVertices().Find({50, 90}), 3);
    EXPECT_EQ(copy.GetVertices().Find({11, 10}), -1);
    EXPECT_EQ(copy.ReadPolyline(0), ring);
    EXPECT_EQ(copy.ReadEnds(1).to, spur[1]);
    // Positions run on over all features: the ring takes 0 to 3, so 4 is the first point of the
    // spur.
    EXPECT_EQ(copy.FeatureOf(4), 1);
    EXPECT_EQ(copy.ReadAttributes(0), street);

    const PolylineRecord record = copy.ReadRecord(0);
    // Both streets have the same name, and the equal references show that the text is shared.
    EXPECT_EQ(record.name, copy.ReadRecord(1).name);
    EXPECT_EQ(copy.Text(record.left_last), "9B");
    EXPECT_EQ(copy.Text(record.right_first), "2");
    EXPECT_EQ(record.RightAreaId(), 5);
    EXPECT_EQ(record.segment, 70000);
    EXPECT_EQ(copy.ReadRecord(1).LeftAreaId(), NO_AREA_ID);
    // A compact copy can be read but takes no further polylines; the other form still grows.
    EXPECT_EQ(copy.AddPolyline(spur, street.ToRow()), !compact);
  }
}

TEST(FeatureTable, RefusedFeaturesLeaveNoTrace) {
  ScratchMap scratch;
  const CRow row = PolylineAttributes{}.ToRow();
  CPolylineTable table;
  // A thousand columns of one unit and a single row: a horizontal segment costs one link for each
  // unit it touches.
  table.Create(scratch.Store(), false, {0, 0, 999, 999, 1000, 1});
  CPairArray zigzag;  // 1000 links to a segment
  for (int i = 0; i <= 65; ++i) zigzag.Append({i % 2 * 999, 0});
  ASSERT_TRUE(table.AddPolyline(zigzag, row));

  // The zigzag has 65 segments and uses 65000 links. This line would need 535 more and reach
  // 65535, one too many; the one ending at 533 needs 534 and just fits.
  EXPECT_FALSE(table.AddPolyline({{0, 5}, {534, 5}}, row));
  EXPECT_FALSE(table.AddPolyline({{0, 5}, {0, 1000}}, row));
  EXPECT_FALSE(table.AddPolyline({{0, 5}}, row));
  EXPECT_EQ(table.GetAttributeTable().Count(), 1);
  // The zigzag's two vertices are still the only ones, so the refused lines did not leave their
  // points behind.
  EXPECT_EQ(table.GetVertices().Count(), 2);
  EXPECT_TRUE(table.AddPolyline({{0, 5}, {533, 5}}, row));
  EXPECT_EQ(table.GetGrid().LinkCount(), 0xFFFE);
}

TEST(FeatureTable, TuningRefusesASparseGrid) {
  ScratchMap scratch;
  CPointTable table;
  table.Create(scratch.Store(), false, WHOLE_TILE);
  EXPECT_TRUE(table.BuildGrid(true, false));
  for (int i = 0; i < 100; ++i) {
    // Even points lie near x = 0 at y = 7, odd ones near x = 50000 at y = 40007. In the proposed
    // 10 x 10 grid the hundred points would fill just two opposite corner cells.
    ASSERT_TRUE(table.AddPoint({i % 2 * 50000 + i, i % 2 * 40000 + 7}, PointAttributes{}.ToRow()));
  }
  const TileGrid proposed = {0, 7, 50099, 40007, 10, 10};
  EXPECT_EQ(table.GetBounds(), proposed);
  // With false as the second argument the sparse grid is turned down and the old one stays in
  // place; with true it is taken all the same.
  EXPECT_FALSE(table.BuildGrid(true, false));
  EXPECT_EQ(table.GetGrid().GetTileGrid(), WHOLE_TILE);
  EXPECT_TRUE(table.BuildGrid(true, true));
  EXPECT_EQ(table.GetGrid().GetTileGrid(), proposed);
}

TEST(FeatureTable, CoarseningHalvesTheGridUntilTheLinksFit) {
  ScratchMap scratch;
  CAreaTable table;
  table.Create(scratch.Store(), false, WHOLE_TILE);
  // The specks ask for 45 x 45 cells, and each of the 70 halves of the tile covers half of them.
  CTriangleArray mesh(3200);
  // With its diagonal, each half covers 45 * 46 / 2 = 1035 of the 2025 cells, so 70 of them need
  // 72450 links, more than a grid holds. Halving the rows to 22 brings this down to roughly 37000.
  // The other 3130 triangles stay at the origin.
  for (int i = 0; i < 70; ++i) mesh[i] = {{0, 0}, {100000, 0}, {0, 100000}};
  ASSERT_TRUE(table.AddTriangles(mesh, AreaAttributes{}.ToRow()));
  EXPECT_EQ(table.GetBounds().columns, 45);
  EXPECT_FALSE(table.BuildGrid(false, false));
  EXPECT_TRUE(table.BuildGrid(false, true));
  EXPECT_EQ(table.GetGrid().GetTileGrid(), (TileGrid{0, 0, 100000, 100000, 45, 22}));
  EXPECT_EQ(table.ReadTriangles(0), mesh);
}

TEST(FeatureTable, DestroyGivesItsStreamsBack) {
  ScratchMap scratch;
  const auto live_streams = [&] {
    int count = 0;
    const auto& device = scratch.Store()->Device();
    // LastStreamIndex is itself a valid index, hence the <=. Freed streams may leave gaps, so each
    // index is asked.
    for (int i = 0; i <= device->LastStreamIndex(); ++i) count += device->IsStream(i);
    return count;
  };
  const int before = live_streams();
  CQuadLayer& layer = scratch.Layers().OpenQuadLayer(WATER_LAYER);
  const StoreAddress leaf = layer.CreateLeaf({0, 0, 4});
  EXPECT_GT(live_streams(), before);
  layer.DeleteLeaf(leaf);
  EXPECT_EQ(live_streams(), before);
}

TEST(FeatureTable, SwapVisitorTurnsEveryNumberRound) {
  ScratchMap scratch;
  CPointTable table;
  scratch.AddTile(POI_LAYER, {0, 0, 12}, table);
  ASSERT_TRUE(table.AddPoint({0x102, 0x304}, PointAttributes{"Inn", 0x505, 7}.ToRow()));
  table.SetTag(0x01020304);
  CLeafSwapVisitor(scratch.Store()).VisitRect(scratch.Nodes(POI_LAYER), {0, 0, 1, 1});

  // The open table still knows where its parts are.
  EXPECT_EQ(scratch.Peek<int32_t>(table.Address(), 28), 0x04030201);
  // The tile is 4096 units wide, and its far edge 0x00001000 reads as 0x00100000 after the swap.
  EXPECT_EQ(scratch.Peek<int32_t>(table.GetGrid().Address(), 28), 0x00100000);
  EXPECT_EQ(table.GetVertices().Read(0), (Point{0x02010000, 0x04030000}));
  EXPECT_EQ(table.GetGeometry().ItemStart(1), 0x100);
  // Sixteen-bit numbers turn within their two bytes: 0x0605 is 0x0506 turned round, one more than
  // the area number given above. The first link fits the same pattern, as a stored 1 becomes 0x100
  // and reads back as 0xFF.
  EXPECT_EQ(table.ReadRecord(0).cell, 0x0605);
  EXPECT_EQ(table.GetGrid().FirstLink({0, 0}), 0xFF);
}

}  // namespace
}  // namespace tarnwick
