/*
 * Cuts areas out of sample, real and sketched maps and compares each result with its source. The
 * constructor of Cut selects what belongs to the areas, writes the cut to a temporary folder and
 * opens it. ExpectSound then checks features, road network and name index in that order, because
 * the first two steps record how old numbers translate to new ones. Other tests look at the
 * opening view, at routes and at street searches. The last test leaves cutting aside and compares
 * raster layers with drawings of the layers they stand for.
 */
#include <gmock/gmock.h>
#include <algorithm>
#include <map>
#include <queue>
#include <random>

#include "display/drawing/layer_drawers.h"
#include "engine/routing/route_calculator.h"
#include "engine/search/search_query.h"
#include "export/cut/area_rasters.h"
#include "export/cut/export_job.h"
#include "export/map_contents.h"
#include "mapcheck/map_checker.h"
#include "mapdb/places/tile_groups.h"
#include "mapdb/roads/road_network.h"
#include "support/graphics/image_file.h"
#include "support/maps/scoped_poi_model.h"
#include "support/maps/test_map.h"
#include "support/printers.h"
#include "support/test_data.h"

namespace tarnwick {

namespace {

using Areas = std::vector<CExportArea>;

// ShortestDrive minimises length alone, so the calculator has to do the same for the distances to
// agree.
constexpr RouteOptions SHORTEST = {.calculationKind = ROUTE_SHORTEST};

// Levels are combined with a bitwise or. Zero asks for neither polygons nor the restriction to
// trunk roads.
constexpr int32_t ROADS = 0;
constexpr int32_t ALL = EXPORT_LEVEL_POLYGONS;
constexpr int32_t TRUNK = EXPORT_LEVEL_TRUNK_ONLY;

// Map units are tenths of a metre: 2500 metres grow the rectangle by 25,000. NO_PLACE leaves the
// choice to the rectangle.
CExportArea Around(Point centre, int32_t metres, int32_t level) {
  return {RectAround(centre, centre).Grown(10 * metres), NO_PLACE, level};
}

// A cut of a map, and the comparisons of it with the source.
class Cut {
 public:
  // Keeps a reference to the source's database, so the TestMap must outlive the Cut. The selection
  // is taken from the source alone and can therefore judge the written map.
  Cut(const TestMap& source, const Areas& areas)
      : source_(*source.Database()), selection(source_, areas), map(Write(areas)) {}

  // ExpectFeatures fills numbers_, which ExpectIndex reads. A failed ASSERT leaves only the helper
  // it stands in, so the later helpers still run and may report errors that merely follow from the
  // first one.
  void ExpectSound() {
    EXPECT_TRUE(map->GetHeader().compact);
    EXPECT_EQ(map->GetLayerDirectory().LayerCount(), 37);
    EXPECT_THAT(CheckMap(*map, MapScope::CUT_OUT), testing::IsEmpty());
    ExpectFeatures();
    ExpectNetwork();
    ExpectIndex();
  }

 private:
  String Write(const Areas& areas) {
    CExportProgressSink progress;
    EXPECT_TRUE(CutMapArea(source_, areas, folder_.Path("Cut.dtb"), progress));
    return folder_.Path("Cut.dtb");
  }

  // Pairs features by position, so the cut must hold them in the order of the selection. On the
  // way it notes the new number of each, keyed by group and old number, for the comparison of the
  // index.
  void ExpectFeatures() {
    const std::vector<PlainFeature> features = ReadAllFeatures(*map);
    ASSERT_EQ(features.size(), selection.features.size());
    for (size_t i = 0; i < features.size(); ++i) {
      const PlainFeature& wanted = selection.features[i];
      ASSERT_EQ(features[i].description, wanted.description);
      ASSERT_EQ(features[i].segment, selection.NewSegment(wanted.segment));
      numbers_[{GroupOfLayer(wanted.layer), wanted.number}] = features[i].number;
    }
  }

  // The kept ones among signed ids and aliases, in the cut's numbering.
  std::vector<int32_t> Kept(const CIntArray& ids) const {
    // Order and sign are kept, and an id that translates to 0 is left out. Aliases are looked up
    // first because they have a numbering of their own, so aliases_ must be filled before this is
    // called.
    std::vector<int32_t> kept;
    for (const int32_t id : ids) {
      const int32_t now = aliases_.contains(id) ? aliases_.at(id) : selection.NewSegment(id);
      if (now != 0) kept.push_back(now);
    }
    return kept;
  }

  // Builds the translation from old ids to new ones first, then uses it to compare every kept
  // segment in both directions, every kept alias and the annotations.
  void ExpectNetwork() {
    const CRoadNetwork& before = source_.GetRoadNetwork();
    const CRoadNetwork& after = map->GetRoadNetwork();
    const auto list = [](const CIntArray& ids) { return std::vector(ids.begin(), ids.end()); };
    ASSERT_EQ(after.SegmentArrayCount(), std::ssize(selection.segments));
    std::map<int32_t, int32_t> ids;
    for (int32_t i = 0; i < before.AliasCount(); ++i) {
      const int32_t alias = before.FirstAliasId() + i;
      if (selection.NewSegment(before.ResolveAlias(alias)) == 0) continue;
      // The right side is evaluated before the new entry is made, so the first alias gets the
      // first id. If the second of three aliases is dropped, the third one moves up to the first
      // id plus 1.
      ids[alias] = after.FirstAliasId() + static_cast<int32_t>(ids.size());
    }
    // Copied before the segments join ids, so that it holds aliases only. The count below and Kept
    // both depend on that.
    aliases_ = ids;
    ASSERT_EQ(after.AliasCount(), std::ssize(aliases_));
    for (const int32_t id : selection.segments) {
      ids[id] = selection.NewSegment(id);
      // A negative id is the same segment driven the other way, and its translation is negated
      // with it.
      ids[-id] = -ids[id];
    }
    // Setting bits 6 and 7 on both sides takes them out of the comparison: 0x41 and 0x81 both
    // become 0xC1. All other bits must be equal.
    constexpr uint32_t TURN_FLAGS = 0xC0;
    for (const auto& [id, now] : ids) {
      ASSERT_EQ(after.ReadSegment(now).word | TURN_FLAGS, before.ReadSegment(id).word | TURN_FLAGS);
      ASSERT_EQ(list(after.GetSuccessors(now, true)), Kept(before.GetSuccessors(id, true))) << id;
      // Node rings are compared for real segments only; an alias has its word and its successors
      // checked.
      if (before.IsAlias(id)) continue;
      ASSERT_EQ(list(after.NodeRing(now)), Kept(before.NodeRing(id))) << id;
    }

    int32_t kept = 0;
    for (int32_t i = 0; i < before.GetAnnotationTable().Count(); ++i) {
      const RoadAnnotation note = before.GetAnnotationTable().ReadRecord(i);
      // An annotation survives only with all of its segments. If one of three is gone, the whole
      // record has to be missing from the cut.
      if (std::ssize(Kept(note.segments)) < note.segments.Count()) continue;
      ASSERT_LT(kept, after.GetAnnotationTable().Count());
      const RoadAnnotation copy = after.GetAnnotationTable().ReadRecord(kept++);
      EXPECT_TRUE(copy.kind == note.kind && copy.text == note.text);
      EXPECT_EQ(list(copy.segments), Kept(note.segments));
    }
    EXPECT_EQ(after.GetAnnotationTable().Count(), kept);
  }

  // The cells and everything above them.
  std::set<int> ExpectPlaces() const {
    const CAdminAreaTable& before = source_.GetAdminSection().GetAreaTable();
    const CAdminAreaTable& after = map->GetAdminSection().GetAreaTable();
    std::set<int> places;
    // Climbs from each cell to the top in both tables at once, comparing the areas level by level.
    // Cells with a common parent pass it repeatedly, but the set counts it once.
    for (const int cell : selection.cells) {
      int32_t copy = after.FindById(cell);
      for (int32_t index = before.FindById(cell); index != NO_AREA;) {
        places.insert(before.ReadArea(index).id);
        EXPECT_EQ(after.ReadArea(copy).id, before.ReadArea(index).id);
        EXPECT_EQ(after.ReadArea(copy).bounds, before.ReadArea(index).bounds);
        EXPECT_EQ(after.GetName(copy), before.GetName(index));
        index = before.ReadArea(index).parent;
        copy = after.ReadArea(copy).parent;
      }
    }
    // Even a cut that selects no place has one area record.
    EXPECT_EQ(after.Count(), std::max<int>(places.size(), 1));
    return places;
  }

  // Goes through the source's index and works out which records must survive, expecting them in
  // the same order and without gaps. Needs numbers_ from ExpectFeatures; with an empty table
  // nearly every record would count as dropped.
  void ExpectIndex() const {
    const CAdminAreaSection& before = source_.GetAdminSection();
    const CAdminAreaSection& after = map->GetAdminSection();
    const std::set<int> places = ExpectPlaces();
    std::set<int32_t> names;
    int32_t kept = 0;
    for (int32_t object = 0; object < before.IndexRecordCount(); ++object) {
      const NameIndexRecord record = before.ReadIndexRecord(object);
      // Kinds 0 to 2 refer to areas, 3 and 4 to roads, the rest to points. The group is needed
      // because feature numbers are looked up together with it.
      const TileGroup group = record.kind < 3   ? AREA_TILES
                              : record.kind < 5 ? ROAD_TILES
                                                : POINT_TILES;
      CIntArray features;
      for (const int32_t number : before.ReadFeatures(object)) {
        if (numbers_.contains({group, number})) features.Append(numbers_.at({group, number}));
      }
      // A record goes when its area is not kept or when none of its features is left. Kind 0 is
      // exempt from the second rule and stays even without features.
      if (!places.contains(record.area_id) || (features.IsEmpty() && record.kind != 0)) continue;
      ASSERT_LT(kept, after.IndexRecordCount());
      const NameIndexRecord copy = after.ReadIndexRecord(kept);
      ASSERT_TRUE(copy.kind == record.kind && copy.area_id == record.area_id);
      // Names are compared by text, as their positions in the two pools may differ.
      ASSERT_EQ(after.GetNamePool().Get(copy.name), before.GetNamePool().Get(record.name));
      ASSERT_TRUE(after.ReadFeatures(kept++) == features);
      names.insert(record.name);
    }
    EXPECT_EQ(after.IndexRecordCount(), kept);
    // Several records can share a name, so distinct names are counted. A name that no kept record
    // uses would make the pool too large.
    EXPECT_EQ(after.GetNamePool().Count(), std::ssize(names));
  }

  // Members are initialised in the order of declaration: Write needs the folder and the source, so
  // both stand before map. Destruction runs backwards, which closes the map before its folder
  // goes.
  TempFolder folder_;
  CMapDatabase& source_;
  std::map<std::pair<TileGroup, int32_t>, int32_t> numbers_;  // of features, old to new
  std::map<int32_t, int32_t> aliases_;

 public:
  Selection selection;
  OpenedMap map;
};

class CutLevel : public testing::TestWithParam<int32_t> {};

TEST_P(CutLevel, OfTheSampleHoldsWhatAScanSelects) {
  const TestMap sample = TestMap::Sample();
  Cut cut(sample, {Around(sample.Database()->GetDefaultCentre(), 2500, GetParam())});
  cut.ExpectSound();
  // The two bounds make sure that the comparison had something to do: the cut is neither almost
  // empty nor the whole sample.
  EXPECT_GT(cut.selection.segments.size(), 50u);
  EXPECT_LT(std::ssize(cut.selection.segments),
            sample.Database()->GetRoadNetwork().SegmentArrayCount());
}

INSTANTIATE_TEST_SUITE_P(Levels, CutLevel, testing::Values(ROADS, ALL, TRUNK, TRUNK | ALL));

class RealMapCut : public testing::TestWithParam<std::string> {};

TEST_P(RealMapCut, HoldsWhatAScanSelectsAtEveryLevel) {
  const TestMap real = TestMap::Real(GetParam());
  // Not every map has a trunk road: the smallest has none.
  const bool has_trunk_roads = std::ranges::any_of(real.Source().roads, IsTrunkRoad);
  for (const int32_t level : {ROADS, ALL, TRUNK, TRUNK | ALL}) {
    SCOPED_TRACE(level);
    Cut cut(real, {Around(real.Database()->GetDefaultCentre(), 150, level)});
    cut.ExpectSound();
    if (!(level & TRUNK) || has_trunk_roads) {
      EXPECT_GT(cut.selection.segments.size(), 5u);
    } else {
      EXPECT_THAT(cut.selection.segments, testing::IsEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, RealMapCut, testing::ValuesIn(TestDataNames("maps", ".geojson")),
                         TestDataParamName);
// Without the test data there are no maps to take.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RealMapCut);

TEST(MapCut, OfTheRootKeepsTheWholeSample) {
  const TestMap sample = TestMap::Sample();
  // Place 0 is the root, and the empty rectangle adds nothing to it.
  Cut cut(sample, {{{}, 0, ALL}});
  cut.ExpectSound();
  // ExpectSound checked with the scope for cuts; a cut of everything must also pass the check with
  // the default scope.
  EXPECT_THAT(CheckMap(*cut.map), testing::IsEmpty());
  // Without aliases in the sample, the comparison of aliases would pass without testing anything.
  EXPECT_GT(cut.map->GetRoadNetwork().AliasCount(), 0);
}

// Ids follow the order in which ThreeTowns adds its places, so a new place has to go behind these
// or the constants must change.
constexpr int REGION = 1, WEST = 2, MIDDLE = 3, EAST = 4;

// A main road through three towns, with a side street and a forbidden chain of turns in each.
MapSketch ThreeTowns() {
  MapSketch sketch;
  sketch.Region("Region");
  sketch.Cell("West", {0, 0}, {1000, 1000}, REGION);
  sketch.Cell("Middle", {1000, 0}, {2000, 1000}, REGION);
  sketch.Cell("East", {2000, 0}, {3000, 1000});
  // Each town adds four segments, three of the main road and then its lane: 1 to 4, 5 to 8 and 9
  // to 12. Border Way is 13. The main road ends at x + 1000, where the next town's begins, so it
  // crosses the borders unbroken.
  for (const double x : {0, 1000, 2000}) {
    const std::string town = std::to_string(static_cast<int>(x));
    const DirectedRoads main =
        sketch.Street({{x, 500}, {x + 300, 500}, {x + 600, 500}, {x + 1000, 500}},
                      {.road_class = 1, .name = "Main Road"});
    const int side = sketch.Road({{x + 600, 500}, {x + 600, 900}}, {.name = "Lane " + town});
    // The first ban covers a chain of three: along two pieces of the main road and then into the
    // lane. The second forbids leaving the lane, driven backwards and hence negative, for the last
    // piece.
    sketch.source.banned_turns.push_back({main[0], main[1], side});
    sketch.source.banned_turns.push_back({-side, main[2]});
    sketch.Green("Wood " + town, MapSketch::Box({x + 100, 100}, {x + 400, 300}));
    sketch.Poi("Inn " + town, 3, {x + 500, 480});
    sketch.Town("Centre " + town, 1, {x + 500, 520});
  }
  sketch.Road({{1000, 500}, {1000, 100}}, {.name = "Border Way"});
  // The road runs along the border and has a different place on each side, so a cut of Middle
  // alone includes it too.
  sketch.source.roads.back().place = WEST;
  sketch.source.roads.back().right_place = MIDDLE;
  return sketch;
}

TEST(MapCut, AreasCoverWholeCellsAtTheFullestLevelAskedFor) {
  for (const BuildOptions& options : {BuildOptions{}, BuildOptions{.largest_tile_level = 12},
                                      BuildOptions{.compact_tiles = false}}) {
    const TestMap towns(ThreeTowns(), options);
    // A strip ten units high in the coordinates of the sketch; At turns its corners into map
    // units.
    const auto across = [&](double west, double east, int32_t level) {
      return CExportArea{RectAround(towns.At(west, 200), towns.At(east, 210)), NO_PLACE, level};
    };
    // Touching a cell is enough to take all of it: the strip from 1490 to 1500 selects Middle. The
    // region brings only West and Middle because East was added without a parent. The last three
    // cases select nothing, as place 77 does not exist and 3100 lies beyond the last cell, yet the
    // cut must still be a sound map.
    const struct {
      const char* name;
      Areas areas;
      std::set<int> cells;
    } cases[] = {
        {"inside one triangle", {across(1490, 1500, ALL)}, {MIDDLE}},
        {"overlapping",
         {across(500, 1500, TRUNK | ALL), across(1400, 2500, ROADS)},
         {WEST, MIDDLE, EAST}},
        {"trunk twice", {across(2400, 2500, TRUNK), across(2400, 2600, TRUNK | ALL)}, {EAST}},
        {"a region", {{{}, REGION, ALL}}, {WEST, MIDDLE}},
        {"a cell with a sibling", {{{}, WEST, ROADS}}, {WEST}},
        {"a place that is gone", {{{}, 77, ALL}}, {}},
        {"over nothing", {across(3100, 3200, ALL)}, {}},
        {"no area", {}, {}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      Cut cut(towns, c.areas);
      EXPECT_EQ(cut.selection.cells, c.cells);
      cut.ExpectSound();
    }
  }
}

TEST(MapCut, KeepsTheSignOfARoadsSegmentAndRoadsWithoutOne) {
  const TestMap towns(ThreeTowns(), {}, "Test.dtb");
  CMapDatabase& source = *towns.Database();
  const std::pair<int, int> changes[] = {{6, -6}, {8, 0}};
  for (const auto& [segment, changed] : changes) {
    const CTileDirectory& tiles = source.GetTileDirectory();
    // A road may be stored in several pieces, and each carries the segment number, so all of them
    // are changed.
    for (const int32_t piece : tiles.GetPieces(segment)) {
      const FeatureAddress at = tiles.Locate(ROAD_TILES, piece);
      CPolylineTable table;
      table.Open(source.GetStore(), at.table);
      PolylineRecord road = table.ReadRecord(at.index);
      road.segment = changed;
      // Changes the source itself, so this has to be finished before the cut is made.
      table.GetAttributeTable().Records().Set(at.index, road);
    }
  }
  const Cut cut(towns, {{{}, MIDDLE, ROADS}});
  std::set<int32_t> ids;
  for (const PlainFeature& feature : ReadAllFeatures(*cut.map)) {
    if (StandardLayerKind(feature.layer) == LAYER_POLYLINE) ids.insert(feature.segment);
  }
  // Segments 5, 6 and 7 become 1, 2 and 3, and the reversed 6 appears as -2. No road refers to 8
  // any more, so it is dropped, its road keeps 0, and Border Way moves from 13 to 4.
  EXPECT_THAT(ids, testing::ElementsAre(-2, 0, 1, 3, 4));
}

TEST(MapCut, OpensOnItsAreas) {
  const TestMap towns(ThreeTowns());
  // The centre is that of the rectangle around all areas, rounded down: 10 to 899 gives 454 and 20
  // to 700 gives 360. In the last case INT32_MIN and INT32_MAX add up to -1, whose half rounds
  // down to -1 and not to 0, while the sum for the other axis does not fit into 32 bits.
  const struct {
    Areas areas;
    Point centre;
    int zoom;
  } cases[] = {
      {{{{10, 20, 809, 419}}, {{500, 600, 899, 700}}}, {454, 360}, 2},
      {{{{0, 0, 399, 9}}}, {199, 4}, 0},
      {{{{INT32_MIN, INT32_MAX - 2, INT32_MAX, INT32_MAX}}}, {-1, INT32_MAX - 1}, MAX_ZOOM},
  };
  for (const auto& c : cases) {
    const Cut cut(towns, c.areas);
    EXPECT_EQ(cut.map->GetDefaultCentre(), c.centre);
    EXPECT_EQ(cut.map->GetDefaultZoom(), c.zoom);
  }
}

// The shortest drive between the nodes at which two signed ids start, over the selected segments of
// the source.
std::optional<int32_t> ShortestDrive(const CRoadNetwork& roads, const Selection& selection,
                                     int32_t from, int32_t to) {
  using Entry = std::pair<int32_t, int32_t>;
  // Searches backwards from the destination. An entry holds the distance from the start of an id
  // to the destination, the id's own length included, and the smallest comes out first.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
  const auto reach = [&](int32_t id, int32_t rest) {
    if (selection.NewSegment(roads.ResolveAlias(id)) == 0) return;
    if (roads.ReadSegment(id).IsDrivable()) queue.push({rest + roads.ReadSegment(id).Length(), id});
  };
  // Ids in a node ring start at the node, so their negatives end there. These are the possible
  // last segments of the drive.
  reach(-to, 0);
  for (const int32_t member : roads.NodeRing(to)) reach(-member, 0);
  for (std::set<int32_t> done; !queue.empty();) {
    const auto [distance, id] = queue.top();
    queue.pop();
    // An id can be queued several times. The first one out has the shortest distance, and the
    // others are skipped.
    if (!done.insert(id).second) continue;
    const int32_t segment = roads.ResolveAlias(id);
    // Entries leave the queue by rising distance, so the first that starts at the wanted node is
    // the answer. An alias is resolved first, since rings are compared by real segments.
    if (segment == from || roads.NodeRing(from).Contains(segment)) return distance;
    for (const int32_t before : roads.GetSuccessors(id, true)) reach(before, distance);
  }
  return std::nullopt;
}

TEST(MapCut, IsRoutedAndSearchedLikeThatPartOfTheSource) {
  const TestMap sample = TestMap::Sample();
  const CRoadNetwork& roads = sample.Database()->GetRoadNetwork();
  const Cut cut(sample, {Around(sample.Database()->GetDefaultCentre(), 1500, ALL)});
  const Selection& selection = cut.selection;

  CRouteCalculator calculator;
  calculator.SetMap(cut.map.Get());
  // The fixed seed picks the same pairs of segments in every run.
  std::mt19937 random(1);
  int found = 0;
  for (int i = 0; i < 12; ++i) {
    const int32_t from = selection.segments[random() % selection.segments.size()];
    const int32_t to = selection.segments[random() % selection.segments.size()];
    ObjectRef<CRouteResult> route;
    ASSERT_TRUE(calculator.Compute({true, {selection.NewSegment(from)}},
                                   {true, {selection.NewSegment(to)}}, SHORTEST, route));
    // The calculator was given the cut's numbers and ShortestDrive gets the source's, but
    // distances do not depend on numbering. A missing route must match a missing drive.
    EXPECT_EQ(route ? std::optional(route->elements[0].distance) : std::nullopt,
              ShortestDrive(roads, selection, from, to));
    found += route ? 1 : 0;
  }
  // If hardly any pair were connected, the comparisons above would mostly match nothing with
  // nothing.
  EXPECT_GT(found, 6);

  const ScopedPoiModel pois;
  const auto streets = [&](const ObjectRef<CMapDatabase>& map, bool only_selected) {
    std::vector<std::pair<std::string, int>> hits;
    CSearchQuery query;
    query.Start(map, SEARCH_STREET, 0, "r");
    // Starts with more set so that the first page is fetched at all, then goes on until a page
    // says it is the last.
    for (SearchPage page = {.more = true}; page.more;) {
      page = query.Fetch();
      for (const SearchHit& hit : page.hits) {
        if (only_selected && !selection.cells.contains(hit.area_id)) continue;
        hits.emplace_back(hit.name.CStr(), hit.area_id);
      }
    }
    // Removes only neighbouring repeats of the same name and area; the order of the hits stays and
    // is part of the comparison.
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    return hits;
  };
  EXPECT_THAT(streets(cut.map.Get(), false), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(streets(cut.map.Get(), false), streets(sample.Database(), true));
}

TEST(AreaRasters, ShowWhatOneDrawingOfTheirLayerShows) {
  // Both kinds of raster are more than a block wide, and the areas' more than a block high.
  MapSketch sketch;
  sketch.Cell("Plain", {-1000, -1000}, {120'000, 28'000});
  sketch.Street({{0, 0}, {60'000, 9000}, {110'000, 500}}, {.road_class = 0});
  sketch.Water("Lake", {{20'000, 100}, {40'000, 3000}, {22'000, 27'500}, {100, 20'000}});
  sketch.Water("Pond", MapSketch::Box({45'000, 100}, {46'000, 27'000}));
  const TestMap plain(sketch, {.rasters = true});
  CMapDatabase& map = *plain.Database();
  CLayerDirectory& layers = map.GetLayerDirectory();

  // Each row gives a raster layer, the layer it was made from and the shift, that is, how many
  // bits a map coordinate loses to become a cell.
  for (const auto& [number, base, shift] : {std::array{15, 1, 8},
                                            {16, 2, 8},
                                            {17, 0, 10},
                                            {28, 2, 16},
                                            {29, 7, 10},
                                            {30, 8, 10},
                                            {36, 8, 16}}) {
    SCOPED_TRACE(number);
    ASSERT_EQ(map.BaseLayerOf(number), base);
    // OpenLayer also tells the kind of raster: records are drawn as runs and compared with areas,
    // bit matrices are compared with edges.
    const bool runs = layers.OpenLayer(number) == LAYER_RECORDS;
    const RasterExtent extent =
        runs ? layers.GetRecordLayer().Extent() : layers.GetBitMatrixLayer().Extent();
    EXPECT_EQ(extent.shift, shift);
    // One pixel stands for one cell. Starting two cells early on a canvas four cells larger leaves
    // a margin of two on every side, where anything drawn outside the extent would show.
    const Viewport view = {extent.cells.TopLeft() - Point{2, 2}, shift};
    CCanvas raster(extent.Columns() + 4, extent.Rows() + 4);
    CCanvas drawing(raster.Width(), raster.Height());
    raster.ClearWhite();
    drawing.ClearWhite();
    if (runs) {
      CRunLayerDrawer().DrawLayer(raster, layers.GetRecordLayer(), view);
      layers.OpenLayer(base);
      CAreaDrawer().DrawLayer(drawing, layers.GetAreaLayer(), view);
    } else {
      CBitMatrixDrawer().DrawLayer(raster, layers.GetBitMatrixLayer(), view);
      layers.OpenLayer(base);
      CEdgeDrawer().DrawLayer(drawing, layers.GetPolylineLayer(), view);
    }
    EXPECT_TRUE(SamePixels(raster, drawing));
    // Layers 1 and 7 must give no black pixel, the other base layers at least one, so for those
    // two blank canvases cannot pass as equal.
    EXPECT_EQ(CountPixels(raster, RGB565_BLACK) == 0, base == 1 || base == 7);
  }
}

}  // namespace

}  // namespace tarnwick
