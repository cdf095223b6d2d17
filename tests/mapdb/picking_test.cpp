/*
 * Checks what a click on the map finds. The Picking fixture writes single tiles of water, road,
 * place and POI data into a ScratchMap and styles the layers; its tests alter the style or the
 * drawing order and ask Pick or LayerAt about pixel positions. The area hit tester needs no style:
 * its test fills four tiles with random patches, keeps a plain list of their triangles and
 * compares FindAreaAt with a search through that list.
 */
#include <vector>

#include "mapdb/geometry/quadrant_split.h"
#include "mapdb/picking/area_hit_tester.h"
#include "mapdb/picking/feature_finder.h"
#include "mapdb/picking/feature_picker.h"
#include "mapdb/scratch_map.h"

namespace tarnwick {
namespace {

constexpr int ZOOM = 3;
constexpr int MISS = -1;

constexpr Point AtPixel(int x, int y) { return {x << ZOOM, y << ZOOM}; }

// A lake, a road along pixel row 100 across it, and a village and a POI beside the road.
class Picking : public testing::Test {
 protected:
  void SetUp() override {
    CAreaTable lakes;
    scratch_.AddTile(WATER_LAYER, {0, 0, 12}, lakes);
    lakes.AddTriangles({{AtPixel(50, 50), AtPixel(150, 50), AtPixel(50, 150)}},
                       AreaAttributes{}.ToRow());
    scratch_.AddTile(FIRST_ROAD_LAYER, {0, 0, 12}, roads_);
    // The road at row 300 goes in first and is feature 0, the one at row 100 feature 1; the tests
    // tell them apart by these indexes.
    for (const int y : {300, 100}) {
      roads_.AddPolyline({AtPixel(10, y), AtPixel(40, y), AtPixel(400, y)},
                         PolylineAttributes{}.ToRow());
    }
    CPointTable points;
    scratch_.AddTile(FIRST_PLACE_LAYER, {0, 0, 12}, points);
    points.AddPoint(AtPixel(200, 103), PointAttributes{}.ToRow());
    scratch_.AddTile(POI_LAYER, {0, 0, 12}, points);
    points.AddPoint(AtPixel(300, 200), PointAttributes{}.ToRow());

    styles_.fonts.Append(MakeRef<CGlyphFont>());
    for (int layer = 0; layer < STANDARD_LAYER_COUNT; ++layer) {
      Style(layer).pens = {1, 0, 0};
      Style(layer).name.word = LabelStyle::WordFor(0, false);
    }
  }

  LayerStyleEntry& Style(int layer) { return styles_.records[layer]->Entry(ZOOM); }
  std::optional<PickedFeature> Pick(int x, int y) {
    return CFeaturePicker().Pick(scratch_.Map(), styles_, AtPixel(x, y), ZOOM);
  }
  int LayerAt(int x, int y) { return Pick(x, y) ? Pick(x, y)->layer : MISS; }

  ScratchMap scratch_;
  CPolylineTable roads_;
  CStyleSheet styles_{37};
};

// The cases probe both sides of the reach. The lake's left edge is at x = 50, so 46 hits and 45
// misses; row 104 finds the road at 100, while 105 falls through to the lake. Past the road's end
// at x = 400, (404, 100) is 4 pixels away and (404, 103) is 5.
TEST_F(Picking, TheTopmostLayerWithinFourPixelsWins) {
  const struct {
    int x, y, layer;
  } cases[] = {{60, 60, WATER_LAYER},
               {46, 60, WATER_LAYER},
               {45, 60, MISS},
               {60, 104, FIRST_ROAD_LAYER},
               {60, 105, WATER_LAYER},
               {404, 100, FIRST_ROAD_LAYER},
               {404, 103, MISS},
               {200, 100, FIRST_PLACE_LAYER},
               {204, 100, FIRST_ROAD_LAYER},
               {300, 200, MISS},
               {-50, -50, MISS}};
  for (const auto& c : cases) EXPECT_EQ(LayerAt(c.x, c.y), c.layer) << c.x << ' ' << c.y;

  const PickedFeature road = Pick(350, 99).value();
  EXPECT_EQ(road.table, roads_.Address());
  EXPECT_EQ(road.kind, LAYER_POLYLINE);
  EXPECT_EQ(road.feature, 1);
}

TEST_F(Picking, TheNearerFeatureOfALayerWins) {
  // The wide pen stretches the reach, as row 130 is 30 pixels from the road at 100 and 170 from
  // the other.
  Style(FIRST_ROAD_LAYER).pens = {255, 0, 0};
  EXPECT_EQ(Pick(350, 130).value().feature, 1);
  EXPECT_EQ(Pick(350, 270).value().feature, 0);
}

TEST_F(Picking, FollowsThePensAndLabelsOfTheStyle) {
  Style(FIRST_ROAD_LAYER).pens = {0, 0, 3};
  EXPECT_EQ(LayerAt(350, 106), FIRST_ROAD_LAYER);
  EXPECT_EQ(LayerAt(350, 107), MISS);
  Style(FIRST_ROAD_LAYER).pens = {};
  EXPECT_EQ(LayerAt(350, 100), MISS);

  Style(FIRST_PLACE_LAYER).pens = {0, 9, 0};
  EXPECT_EQ(LayerAt(204, 103), FIRST_PLACE_LAYER);
  EXPECT_EQ(LayerAt(205, 103), MISS);
  // The road 3 pixels away cannot answer instead of the place, since its pens were emptied above.
  for (const uint16_t word : {LabelStyle::HALO_BIT, LabelStyle::WordFor(1, false)}) {
    Style(FIRST_PLACE_LAYER).name.word = word;
    EXPECT_EQ(LayerAt(200, 103), MISS);
  }
}

TEST_F(Picking, WalksTheWholeOrderAndResolvesRasters) {
  for (int layer = STANDARD_LAYER_COUNT; layer < 37; ++layer) Style(layer).pens = {1, 0, 0};
  // Neither 500 nor -3 names one of the sheet's 37 records, so the picker has to pass over them.
  styles_.drawing_order.InsertAt(0, 500);
  for (int layer = 20; layer < 37; ++layer) styles_.drawing_order.InsertAt(0, layer);
  styles_.drawing_order.Append(-3);
  EXPECT_EQ(LayerAt(60, 100), FIRST_ROAD_LAYER);

  scratch_.Map().AddRecordLayer({0, 0, 0, 0}, 8, WATER_LAYER);
  Style(WATER_LAYER).pens = {};
  EXPECT_EQ(LayerAt(60, 100), WATER_LAYER);
  EXPECT_EQ(Pick(60, 100).value().kind, LAYER_AREA);
}

// Distances are rounded down: (5, 9) lies 4 / √2, about 2.83, from the diagonal, which gives 2.
// For (16, 18) the foot falls beyond the segment, so the end (10, 10) counts: 6 and 8 give 10.
TEST(PointSegmentDistance, MeasuresToTheFootOrTheNearerEnd) {
  EXPECT_EQ(PointSegmentDistance({5, 9}, {0, 0}, {10, 10}), 2);
  EXPECT_EQ(PointSegmentDistance({-3, -4}, {0, 0}, {10, 10}), 5);
  EXPECT_EQ(PointSegmentDistance({16, 18}, {0, 0}, {10, 10}), 10);
  EXPECT_EQ(PointSegmentDistance({3, 4}, {0, 0}, {0, 0}), 5);
  EXPECT_EQ(PointSegmentDistance({0, 250}, {-250, 0}, {250, 0}), 250);
}

// The products share a sign inside the triangle whichever way its corners run, and a zero puts the
// point on an edge, which counts as inside. The bounds matter for corners on one line, where
// points far outside give zeros too.
bool Holds(const Triangle& t, Point p) {
  const auto [low, high] =
      std::minmax({Cross64(t.p1 - t.p0, p - t.p0), Cross64(t.p2 - t.p1, p - t.p1),
                   Cross64(t.p0 - t.p2, p - t.p2)});
  return PointInRect(p, t.Bounds()) && (low >= 0 || high <= 0);
}

// Squares of 32 units with wandering inner corners, each an area; some are missing.
void AddPatchwork(CAreaTable& table, Point origin, Dice& dice,
                  std::vector<std::pair<Triangle, int>>& triangles) {
  Point corners[9][9];
  for (int y = 0; y <= 8; ++y) {
    for (int x = 0; x <= 8; ++x) {
      // Corners on the rim stay put, so that patches of neighbouring tiles, 8 × 32 = 256 units
      // wide, meet without gaps.
      const Point shift = x % 8 && y % 8 ? dice.In({-7, -7, 7, 7}) : Point{};
      corners[y][x] = origin + Point{32 * x, 32 * y} + shift;
    }
  }
  for (int i = 0; i < 64; ++i) {
    if (dice.Between(0, 9) == 0) continue;
    const Point* top = &corners[i / 8][i % 8];
    const Point* bottom = &corners[i / 8 + 1][i % 8];
    const CTriangleArray mesh = {{top[0], top[1], bottom[1]}, {top[0], bottom[0], bottom[1]}};
    const int id = i == 0 ? NO_AREA_ID : dice.Between(0, 65534);
    ASSERT_TRUE(table.AddTriangles(mesh, AreaAttributes{"", id}.ToRow()));
    for (const Triangle& triangle : mesh) triangles.emplace_back(triangle, id);
  }
  ASSERT_TRUE(table.BuildGrid(false, true));
}

TEST(AreaHitTester, AgreesWithBruteForceOverTilesOfBothForms) {
  ScratchMap scratch;
  Dice dice;
  std::vector<std::pair<Triangle, int>> triangles;
  for (int quadrant = 0; quadrant < QUADRANT_COUNT; ++quadrant) {
    const QuadCell cell = QuadCell{0, 0, 9}.Child(quadrant);
    CAreaTable table;
    scratch.AddTile(ADMIN_CELL_LAYER, cell, table);
    AddPatchwork(table, {cell.x, cell.y}, dice, triangles);
    // Tiles 0 and 2 go on as a copy in the other form, with their leaf pointed at it; 1 and 3 stay
    // as built.
    if (quadrant % 2) continue;
    CAreaTable compact;
    compact.Create(scratch.Store(), true, table.GetGrid().GetTileGrid());
    compact.CopyFrom(table);
    CQuadNodeStore& nodes = scratch.Nodes(ADMIN_CELL_LAYER);
    nodes.SetLeafAddress(nodes.MakeNodeFor(cell), compact.Address());
  }
  scratch.ReopenPacked();

  for (int round = 0; round < 2000; ++round) {
    const Point point =
        round % 4 ? dice.In({-10, -10, 520, 520}) : triangles[round % triangles.size()].first.p1;
    std::vector<int> holders;  // several on a border
    for (const auto& [triangle, id] : triangles) {
      if (Holds(triangle, point)) holders.push_back(id);
    }
    if (holders.empty()) holders.push_back(NO_AREA_ID);
    const int found = CAreaHitTester().FindAreaAt(scratch.Map(), point);
    ASSERT_NE(std::ranges::find(holders, found), holders.end()) << testing::PrintToString(point);
  }
}

}  // namespace
}  // namespace tarnwick
