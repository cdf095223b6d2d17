/*
 * Checks the map database from the outside in: layers and default view in both file forms, the
 * byte layout of stored records, the choice of the map square, the opening of files, and the node,
 * record and bit matrix stores. Each test builds its own map or store, and several read it back
 * after reopening or by peeking at raw words. References to layers taken from the scratch map are
 * used again after it has been reopened, but the layer itself has to be opened anew before it is
 * read.
 */
#include "mapdb/map_database.h"

#include <vector>

#include "mapdb/map_file.h"
#include "mapdb/projection/lambert_projection.h"
#include "mapdb/scratch_map.h"
#include "support/expect_fatal.h"

namespace tarnwick {
namespace {

using Runs = std::vector<std::pair<int, int>>;

// Columns and rows count from the corner of the layer's bounds, not from the map's origin. A row
// outside the bounds gives an empty list.
Runs RunsOf(const CRecordLayer& layer, int row, int first_column, int last_column) {
  Runs runs;
  layer.ForEachRun(row, first_column, last_column, [&](int a, int b) { runs.emplace_back(a, b); });
  return runs;
}

std::vector<int> SetCellsOf(const CBitMatrixLayer& layer, int row, int first, int last) {
  std::vector<int> columns;
  layer.ForEachSetCell(row, first, last, [&](int column) { columns.push_back(column); });
  return columns;
}

TEST(MapDatabase, KeepsItsLayersAndDefaultViewInBothFileForms) {
  ScratchMap scratch;
  CMapDatabase& map = scratch.Map();
  map.SetDefaultCentre({1200, 3400});
  map.SetDefaultZoom(7);
  // A new map already has layers 0 to 13, so the first one added gets number 14.
  EXPECT_EQ(map.AddRecordLayer({0, 0, 9, 9}, 8, 2), 14);
  EXPECT_EQ(map.AddBitMatrixLayer({0, 0, 9, 9}, 10, 7), 15);

  // The second round works on the map as the first one left it, so whatever survives has been
  // through both reopenings.
  for (const auto reopen : {&ScratchMap::Reopen, &ScratchMap::ReopenPacked}) {
    (scratch.*reopen)();
    EXPECT_EQ(map.GetDefaultCentre(), (Point{1200, 3400}));
    EXPECT_EQ(map.GetDefaultZoom(), 7);
    std::vector<int> kinds;
    std::vector<int> bases;
    for (int layer = 0; layer < scratch.Layers().LayerCount(); ++layer) {
      kinds.push_back(scratch.Layers().OpenLayer(layer));
      bases.push_back(map.BaseLayerOf(layer));
    }
    EXPECT_EQ(kinds, (std::vector{2, 2, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 3, 4}));
    // The built-in layers name themselves as their base; the two added ones name the layer given
    // as last argument, 2 and 7.
    EXPECT_EQ(bases, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2, 7}));
    // The loop ended on the bit matrix layer, for which CurrentLayer gives null. Opening a road
    // layer then closes the matrix.
    EXPECT_EQ(scratch.Layers().CurrentLayer(), nullptr);
    scratch.Layers().OpenLayer(FIRST_ROAD_LAYER);
    EXPECT_EQ(scratch.Layers().CurrentLayer(), &scratch.Layers().GetPolylineLayer());
    EXPECT_FALSE(scratch.Layers().GetBitMatrixLayer().IsOpen());
  }
}

TEST(MapDatabase, StoredRecordsHaveTheDocumentedLayout) {
  ScratchMap scratch;
  CMapDatabase& map = scratch.Map();
  map.SetDefaultCentre({11, 22});
  map.SetDefaultZoom(3);
  const int runs = map.AddRecordLayer({1, 2, 3, 4}, 8, 0);
  // Columns 0 to 32 are 33 cells, one more than a 32-bit word holds, so the table below expects 2
  // words to a row.
  const int bits = map.AddBitMatrixLayer({0, 0, 32, 4}, 10, 8);
  CPolylineTable table;
  // The tile starts at (64, 128) and its side is 2 to the power of 6, or 64. Its far y edge is
  // therefore 128 + 64 = 192, the word expected at offset 32 of the grid record.
  scratch.AddTile(FIRST_ROAD_LAYER, {64, 128, 6}, table);
  table.SetTag(77);
  const CLayerDirectory& layers = scratch.Layers();
  const CQuadLayer& layer = layers.GetPolylineLayer();

  const struct {
    StoreAddress record;
    int32_t size;
    int32_t offset;
    int32_t word;
  } cases[] = {
      {map.Address(), 308, 24, layers.Address().offset},
      {map.Address(), 308, 296, 11},
      {map.Address(), 308, 304, 3},
      {layers.Address(), 32, 12, 0},
      {layer.Address(), 228, 208, layer.Origin().x},
      {layer.Address(), 228, 216, SCRATCH_DEPTH},
      {layer.GetNodeStore().Address(), 36, 16, 1},
      {table.Address(), 32, 28, 77},
      {table.GetVertices().Address(), 32, 12, VERTEX_INDEX_KEYED},
      {table.GetGrid().Address(), 76, 32, 192},
      {layers.AddressOf(runs), 40, 28, 8},
      {layers.AddressOf(bits), 44, 32, 2},
  };
  for (const auto& c : cases) {
    // Each record holds its own size at offset 8. A field that is added, dropped or moved shows up
    // either here or in the word checked next.
    EXPECT_EQ(scratch.Peek<int32_t>(c.record, 8), c.size);
    EXPECT_EQ(scratch.Peek<int32_t>(c.record, c.offset), c.word) << c.size << " at " << c.offset;
  }
}

TEST(MapDatabase, SquareIsTheSmallestFromTheWestAndNorthBounds) {
  // Coordinates are in tenths of a metre, so depth 17 spans 131072 units, or 13.1 km. A map 10 km
  // wide fits; 13.8 km in width or 13.3 km in height needs depth 18. A single point needs depth 0,
  // and 1180 km needs 24, as depth 23 ends at about 839 km.
  const struct {
    GeoBounds bounds;
    int depth;
  } cases[] = {{{3, 46.5, 3, 46.5}, 0},
               {{3, 46.5, 3.13, 46.59}, 17},  // 10 km
               {{3, 46.5, 3.18, 46.59}, 18},  // 13.8 km wide
               {{3, 46.5, 3.01, 46.62}, 18},  // 13.3 km high
               {{-5, 41, 10, 51.5}, 24}};     // 1180 km
  for (const auto& c : cases) {
    ProjectionValues values = ScratchProjection();
    values.bounds = c.bounds;
    ScratchMap scratch(values);
    CLambertProjection lambert;
    lambert.SetParameters(scratch.Map().GetProjectionParams().Decode());
    const CQuadLayer& layer = scratch.Layers().OpenQuadLayer(POI_LAYER);
    EXPECT_EQ(layer.Depth(), c.depth);
    // The x comes from the south-west corner and the y from the north-east one, so no single
    // corner of the bounds gives the origin.
    EXPECT_EQ(layer.Origin(), (Point{lambert.ProjectToTenths(c.bounds.west, c.bounds.south).x,
                                     lambert.ProjectToTenths(c.bounds.east, c.bounds.north).y}));
  }

  ProjectionValues huge = ScratchProjection();
  // Stretching the earth's axis this far makes the projected map too large for any square, which
  // must end in a fatal error and not in a wrong depth.
  huge.semi_major_axis *= 100000;
  EXPECT_FATAL(ScratchMap{huge}, FATAL_DATA_CORRUPT);
}

TEST(MapFile, OpensOnlyTheMapExtensions) {
  EXPECT_EQ(MapFileKindOf("C:\\maps\\north.fdp"), MapFileKind::PACKED);
  // Upper and lower case in the extension make no difference.
  EXPECT_EQ(MapFileKindOf("C:\\maps\\north.Dtb"), MapFileKind::PAGED);
  const TempFolder folder;
  // An extension that is not a map's gives an empty result even though no such file exists. With a
  // map extension, an absent file and one without a valid content are both fatal, with different
  // codes.
  EXPECT_FALSE(OpenMapStore(folder.Path("north.fds")));
  EXPECT_FATAL(OpenMapStore(folder.Path("absent.fdb")), FATAL_FILE_ERROR);
  WriteFileBytes(folder.Native("noise.fdb"), std::vector<uint8_t>(200, 'x'));
  EXPECT_FATAL(OpenMapStore(folder.Path("noise.fdb")), FATAL_DATA_CORRUPT);
}

TEST(QuadNodeStore, LeavesStackOnANodeAndReuseTheirSlots) {
  ScratchMap scratch;
  CQuadNodeStore& nodes = scratch.Nodes(POI_LAYER);
  const int32_t node = nodes.AllocNode();
  EXPECT_EQ(node, 1);
  nodes.SetLeafAddress(node, {5, 10});
  // The second leaf does not replace the first but is stacked on top of it, so the addresses come
  // back in reverse order. Writing the node's children in between disturbs neither leaf.
  nodes.SetLeafAddress(node, {6, 20});
  nodes.WriteNode(node, {0, 0, 9, 0});
  EXPECT_EQ(nodes.TakeLeafAddress(node), (StoreAddress{6, 20}));
  EXPECT_EQ(nodes.TakeLeafAddress(node), (StoreAddress{5, 10}));
  EXPECT_EQ(nodes.GetLeafId(node), NO_QUAD_NODE);
  EXPECT_EQ(nodes.ReadNode(node), (QuadChildren{0, 0, 9, 0}));
  nodes.SetLeafAddress(node, {7, 30});
  // Both slots were given back, so the new leaf gets number 1 and not 3.
  EXPECT_EQ(nodes.GetLeafId(node), 1);
}

TEST(RecordLayer, GivesTheWholeRunsThatMeetTheColumns) {
  ScratchMap scratch;
  const int number = scratch.Map().AddRecordLayer({0, 0, 0, 0}, 8, 0);
  CRecordLayer& layer = scratch.Layers().GetRecordLayer();
  layer.SetBounds({-2, 5, 17, 7});
  // A row lists the columns where cells turn on and off in turn: on at 3, off at 7, on at 10. The
  // list has no closing entry, so the second run goes to the last column, 19.
  layer.AppendRow(std::vector{3, 7, 10});
  layer.AppendRow({});
  // The pair 4, 4 is a run without cells and is not reported. The 20 closes the last run just
  // behind column 19.
  layer.AppendRow(std::vector{0, 1, 4, 4, 18, 20});
  scratch.ReopenPacked();
  scratch.Layers().OpenLayer(number);

  // A shift of 8 makes cells of 256 units: column -2 starts at -512, and column 17 ends at 18 *
  // 256 - 1 = 4607.
  EXPECT_EQ(layer.Extent().MapRect(), (Rect{-512, 1280, 4607, 2047}));
  EXPECT_EQ(layer.Extent().RunRect(1, 2, 3), (Rect{0, 1536, 511, 1791}));
  const struct {
    int row, first, last;
    Runs runs;
  } cases[] = {{0, 0, 19, {{3, 6}, {10, 19}}},
               {0, 6, 9, {{3, 6}}},
               {0, 7, 9, {}},
               {0, 0, 3, {{3, 6}}},
               {0, 15, 16, {{10, 19}}},
               {0, 20, 30, {}},
               {1, 0, 19, {}},
               {2, -5, 50, {{0, 0}, {18, 19}}},
               {-1, 0, 19, {}},
               {3, 0, 19, {}}};
  for (const auto& c : cases) {
    EXPECT_EQ(RunsOf(layer, c.row, c.first, c.last), c.runs) << c.row << ' ' << c.first;
  }
}

TEST(BitMatrixLayer, HoldsTheLeftmostCellInTheHighestBit) {
  ScratchMap scratch;
  scratch.Map().AddBitMatrixLayer({0, 0, 31, 0}, 10, 8);
  CBitMatrixLayer& layer = scratch.Layers().GetBitMatrixLayer();
  EXPECT_EQ(layer.WordsPerRow(), 1);
  layer.SetBounds({10, 0, 79, 1});
  // Cells are numbered from the left of the bounds, so column 0 stands for x = 10.
  for (const int column : {0, 31, 69}) layer.SetCell(column, 1);
  // Seventy columns take three words, so row 1 starts at word 3. Columns 0 and 31 are the highest
  // and lowest bits of that word; column 69 is the sixth bit from the top of word 5, 0x04000000.
  EXPECT_EQ(layer.Words().GetRange<uint32_t>(0, 6),
            (CVector<uint32_t>{0, 0, 0, 0x80000001, 0, 0x04000000}));
  // Limits beyond the row are cut back to it, while limits inside it count exactly: 1 to 68 leaves
  // out both outer cells.
  EXPECT_EQ(SetCellsOf(layer, 1, -40, 400), (std::vector{0, 31, 69}));
  EXPECT_EQ(SetCellsOf(layer, 1, 1, 68), (std::vector{31}));
  EXPECT_TRUE(SetCellsOf(layer, 2, 0, 69).empty());

  // Setting the bounds clears the cells, even when the bounds stay the same.
  layer.SetBounds({10, 0, 79, 1});
  EXPECT_TRUE(SetCellsOf(layer, 1, 0, 69).empty());
}

}  // namespace
}  // namespace tarnwick
