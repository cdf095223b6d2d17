/*
 * Checks the generated sample country at three stages. The source is searched for at least one
 * example of the features that other code wants to meet, and its roads are walked as a graph in
 * both directions. The map built from it is then read for aliases, divided roads, tiles and cells.
 * Last comes the style sheet in the folder of the sample map, with its layers and fonts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "mapdb/layers/attributes.h"
#include "mapdb/picking/area_hit_tester.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/roads/road_accessor.h"
#include "mapdb/roads/road_network.h"
#include "mapdb/style/style_sheet_file.h"
#include "samplecountry/sample_country.h"
#include "support/maps/test_map.h"

namespace tarnwick {
namespace {

using std::ranges::any_of;

TEST(SampleCountry, HasOneOfEverything) {
  const MapSource source = GenerateCountry();
  // Sets keep distinct values, so their sizes tell how many different classes, forms and so on
  // occur, however often each is used.
  std::set<int> classes, categories, ranks;
  std::set<Travel> travels;
  std::set<RoadForm> forms;
  for (const SourceRoad& road : source.roads) {
    classes.insert(road.road_class);
    travels.insert(road.travel);
    forms.insert(road.form);
  }
  for (const SourcePoi& poi : source.pois) categories.insert(poi.category);
  for (const SourceTown& town : source.towns) ranks.insert(town.rank);
  EXPECT_EQ(classes.size(), 9u);
  EXPECT_EQ(travels.size(), 4u);
  EXPECT_EQ(forms.size(), 4u);
  EXPECT_EQ(categories.size(), 18u);
  EXPECT_EQ(ranks.size(), 4u);

  // A region has a parent but no outline of its own. The country at the top has no parent and is
  // not counted.
  const auto is_region = [](auto& place) { return place.parent && place.outline.empty(); };
  EXPECT_GE(std::ranges::count_if(source.places, is_region), 2);
  EXPECT_TRUE(any_of(source.towns, [](auto& t) { return t.name.find("é") != std::string::npos; }));
  EXPECT_TRUE(any_of(source.roads, [](auto& r) { return r.road_class == 0 && r.number != ""; }));
  EXPECT_TRUE(any_of(source.roads, [](auto& r) { return r.left_numbers[0] != ""; }));
  EXPECT_TRUE(any_of(source.roads, [](auto& r) { return r.right_place.has_value(); }));
  EXPECT_TRUE(any_of(source.areas, [](auto& a) { return a.cover == Cover::GREEN; }));
  // More than one ring means that the water has a hole, which is an island.
  EXPECT_TRUE(any_of(source.areas,
                     [](auto& a) { return a.cover == Cover::WATER && a.polygon.size() > 1; }));
  // The river is made of several areas that bear the same name.
  const auto is_river = [](auto& a) { return a.cover == Cover::WATER && a.name == "L'Aurance"; };
  EXPECT_GT(std::ranges::count_if(source.areas, is_river), 2);
  EXPECT_TRUE(any_of(source.banned_turns, [](auto& ban) { return ban.size() == 2; }));
  EXPECT_FALSE(source.signs.empty() || source.forks.empty() || source.continuations.empty());
}

TEST(SampleCountry, CarsReachEveryRoadAndGetBackExceptOnTheIsland) {
  const MapSource source = GenerateCountry();
  // The second pass turns each link round, so the same walk finds the nodes from which the start
  // can be reached instead of those that can be reached from it.
  for (const bool outward : {true, false}) {
    std::map<int, std::vector<int>> next;
    for (const SourceRoad& road : source.roads) {
      // A road open both ways is linked once in each direction, and a closed one not at all.
      const auto link = [&](int a, int b) { next[outward ? a : b].push_back(outward ? b : a); };
      if (road.travel == Travel::BOTH || road.travel == Travel::FORWARD) link(road.from, road.to);
      if (road.travel == Travel::BOTH || road.travel == Travel::BACKWARD) link(road.to, road.from);
    }
    std::set<int> reached;
    for (std::vector<int> pending = {source.roads[0].from}; !pending.empty();) {
      const int node = pending.back();
      pending.pop_back();
      // Only a node seen for the first time adds its neighbours, so circles in the network do not
      // keep the walk going.
      if (reached.insert(node).second) std::ranges::copy(next[node], std::back_inserter(pending));
    }
    std::set<std::string> cut_off;
    for (const SourceRoad& road : source.roads) {
      const bool connected = reached.contains(road.from) && reached.contains(road.to);
      // A road counts as connected only if both its ends were reached. Closed roads are left out,
      // since no car is expected there.
      if (!connected && road.travel != Travel::CLOSED) cut_off.insert(road.name + road.number);
    }
    // The sets must be equal, so the test also fails if the island road becomes connected. Several
    // roads of one name appear once.
    EXPECT_EQ(cut_off, std::set<std::string>{"Chemin de l'Île"}) << outward;
  }
}

TEST(SampleCountry, HasAliasesCutRoadsAndSeveralTilesOfPois) {
  const TestMap map = TestMap::Sample();
  const CRoadNetwork& network = map.Database()->GetRoadNetwork();
  const CTileDirectory& tiles = map.Database()->GetTileDirectory();
  EXPECT_GT(network.AliasCount(), 0);
  // More pieces than segments means that at least one segment was cut into several.
  EXPECT_GT(tiles.PieceCount(), network.SegmentArrayCount());
  // The range at index 2 still belongs to the POI layer, whose number is counted here from the
  // first point layer.
  EXPECT_EQ(tiles.ReadRange(POINT_TILES, 2).LayerInGroup(), POI_LAYER - FIRST_POINT_LAYER);

  // The road matcher ignores ten metres at each end.
  int short_segments = 0;
  for (int32_t id = 1; id <= network.SegmentArrayCount(); ++id) {
    // Ten metres at each end leave nothing of a segment of 20 metres or less for the matcher. The
    // comparison adds 1 for each of these.
    short_segments += network.ReadSegment(id).LengthMetres() <= 20;
  }
  EXPECT_LT(short_segments, network.SegmentArrayCount() / 8);
}

TEST(SampleCountry, CellsLeaveNoGapUnderTheRoads) {
  const TestMap map = TestMap::Sample();
  RoadAccessor roads(map.Database());
  for (int32_t id = 1; id <= map.Database()->GetRoadNetwork().SegmentArrayCount(); ++id) {
    // Only the main roads cross the borders between cells.
    if (roads.ClassImportance(id) == 0) continue;
    // Tests the points of the shape, not the stretches between them.
    for (const Point point : roads.GetSegmentPoints(id)) {
      ASSERT_NE(CAreaHitTester().FindAreaAt(*map.Database(), point), NO_AREA_ID) << id;
    }
  }
}

TEST(AtlasStyle, ShowsWhatTheProgramCountsOn) {
  const TestMap map = TestMap::Sample();
  const auto sheet = LoadStyleSheet(*CStreamReader::FromPath(map.Folder().Path("map.pro")));
  ASSERT_EQ(sheet->DrawingOrderFor(37).Count(), 37);
  for (int zoom = 0; zoom <= MAX_ZOOM; ++zoom) {
    SCOPED_TRACE(zoom);
    EXPECT_TRUE(sheet->EntryOf(ADMIN_CELL_LAYER, zoom).IsDrawn());
    EXPECT_TRUE(sheet->EntryOf(LAST_ROAD_LAYER, zoom).IsDrawn());
    // Navigation zooms out to level 5, where the cells of a raster would be far too coarse.
    for (int layer = 0; zoom <= 5 && layer < 37; ++layer) {
      EXPECT_EQ(sheet->EntryOf(layer, zoom).IsDrawn(), layer < STANDARD_LAYER_COUNT) << layer;
    }
  }
  EXPECT_NE(sheet->FontOf(sheet->EntryOf(POI_LAYER, 3).name), nullptr);

  for (const ObjectRef<CGlyphFont>& font : sheet->fonts) {
    // Counts the dots that are set in a glyph.
    const auto ink = [&](char character) {
      int dots = 0;
      for (const uint8_t bits : font->GetGlyph(character)->Bits()) dots += std::popcount(bits);
      return dots;
    };
    EXPECT_GT(font->GetCharWidth(' '), 1);
    // A space must take up width without leaving a dot.
    EXPECT_EQ(ink(' '), 0);
    EXPECT_GT(ink('e'), 0);
    // 0xE9 is é in Windows-1252. Its accent must add dots to those of a plain e, which shows that
    // the font has a glyph of its own for it.
    EXPECT_GT(ink('\xE9'), ink('e'));
  }
}

}  // namespace
}  // namespace tarnwick
