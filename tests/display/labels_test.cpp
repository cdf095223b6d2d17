/*
 * Checks which names, road numbers, arrows and icons the label overlay puts on a map, and where.
 * Glyphs are solid blocks or single dots in colours of their own, so tests can count pixels or
 * take their bounds instead of reading text. The fixture's Draw hands the current styles and state
 * to the overlay before drawing and keeps the view, with which tests turn map points into pixels
 * afterwards. Some tests rewrite stored records between two drawings of a map, and the last two
 * test the place name layout and the road number filter without a map.
 */
#include <set>

#include "display/drawing_fixture.h"
#include "display/labels/one_way_labeler.h"
#include "display/labels/place_name_layout.h"
#include "display/labels/road_number_labeler.h"
#include "display/layers/route_label_overlay.h"
#include "foundation/locale/built_in_images.h"
#include "gui/graphics/image.h"
#include "mapdb/places/tile_directory.h"
#include "support/maps/scoped_poi_model.h"

namespace tarnwick {
namespace {

constexpr int GLYPH_WIDTH = 6;
constexpr int GLYPH_HEIGHT = 10;
constexpr int GLYPH_AREA = GLYPH_WIDTH * GLYPH_HEIGHT;
constexpr StyleColour INK = {0x1830F8};
constexpr StyleColour PLATE = {0xF83018};
constexpr Colour ARROW_COLOUR = PackRgb565(133, 15, 15);

// Every character, the blank too, fills its cell or is one dot in its top-left corner.
ObjectRef<CGlyphFont> BlockFont(bool solid = true) {
  const auto glyph = MakeRef<CBitMask>(GLYPH_WIDTH, GLYPH_HEIGHT);
  std::ranges::fill(glyph->Bits(), solid ? 0xFF : 0);
  // The corner dot is set in both kinds, so a glyph leaves at least one pixel to count.
  glyph->Bits()[0] |= 1;
  const auto font = MakeRef<CGlyphFont>();
  for (int code = 0; code < CGlyphFont::GLYPH_COUNT; ++code) font->SetGlyph(code, glyph);
  return font;
}

class Labels : public testing::Test {
 protected:
  Labels() {
    styles_->fonts = {BlockFont()};
    for (int layer = FIRST_ROAD_LAYER; layer < STANDARD_LAYER_COUNT; ++layer) {
      StyleLayer(*styles_, layer, [](LayerStyleEntry& entry) {
        entry.pens[0] = 1;
        entry.name = {INK, {}, LabelStyle::WordFor(0, false)};
        // Both colours of a number are the same, so a plate is one plain block and its pixel count
        // does not depend on the glyphs.
        entry.number = {PLATE, PLATE, LabelStyle::WordFor(0, false)};
      });
    }
  }

  // A square view with the sketch's `centre` in the middle.
  ObjectRef<CCanvas> Draw(const TestMap& map, Metres centre, int zoom, double angle = 0,
                          int side = 400) {
    view_ = Viewport::CentredOn(map.At(centre.x, centre.y), {side / 2, side / 2}, zoom, angle);
    const auto canvas = WhiteCanvas(side, side);
    // Set anew for each drawing, so that changes to styles_ and state_ made by a test take effect.
    overlay_.SetMap(map.Database(), styles_, state_);
    overlay_.Draw(*canvas, view_);
    return canvas;
  }

  ObjectRef<CStyleSheet> styles_ = MakeRef<CStyleSheet>(STANDARD_LAYER_COUNT);
  OverlayState state_;
  Viewport view_;
  CRouteLabelOverlay overlay_;
};

// With the dot font, the ink pixels count the glyphs. The block font has the same cell size and so
// the same layout, and must give 60 pixels a glyph: 200 glyphs make 12,000. A glyph that is cut
// off, or covered by another, a plate or a flag, lowers that sum.
TEST_F(Labels, NoneOverlapsAnotherOrAFlagInADenseTown) {
  const TestMap map(DenseTown(), {.tile_features = 16});
  state_.departure = map.At(450, 450);
  state_.arrival = map.At(300, 500);
  for (const double angle : {0.0, 0.7, 2.0}) {
    styles_->fonts = {BlockFont(/*solid=*/false)};
    const auto dots = Draw(map, {500, 500}, 4, angle, 1100);
    styles_->fonts = {BlockFont()};
    const auto blocks = Draw(map, {500, 500}, 4, angle, 1100);

    const int glyphs = CountPixels(*dots, INK.ToScreen());
    EXPECT_GT(glyphs, 200);
    EXPECT_EQ(CountPixels(*blocks, INK.ToScreen()), glyphs * GLYPH_AREA);
    EXPECT_GT(CountPixels(*dots, PLATE.ToScreen()), 0);
    EXPECT_EQ(CountPixels(*blocks, PLATE.ToScreen()), CountPixels(*dots, PLATE.ToScreen()));
    for (const bool departure : {true, false}) {
      const ResourceBitmap* flag = GetLocalizedToolbarBitmap(departure);
      const Point at = view_.ToPixel(departure ? *state_.departure : *state_.arrival);
      CCanvas shown(flag->Width(), flag->Height()), whole(flag->Width(), flag->Height());
      // Cuts the flag's rectangle, centred on its point, out of the finished picture and compares
      // it with the flag drawn alone, so that a label reaching into it shows.
      blocks->CopyRect(at.x - shown.Width() / 2, at.y - shown.Height() / 2, shown.Width(),
                       shown.Height(), shown, 0, 0);
      DrawResourceImage(flag, 0, 0, whole);
      EXPECT_TRUE(SamePixels(shown, whole));
    }
  }
}

// No road alone is long enough for the name, and the middle one is stored backwards.
MapSketch ThreeShortRoads(const std::string& last_name, Metres last_end) {
  MapSketch sketch;
  sketch.Road({{0, 0}, {10, 0}, {20, 0}}, {.name = "Elm Walk"});
  sketch.Road({{40, 0}, {20, 0}}, {.name = "Elm Walk"});
  sketch.Road({{40, 0}, last_end}, {.name = last_name});
  // The alley leaves the junction at a slight angle, about 27 degrees, so the name must pick its
  // way by the road's name as well as by direction.
  sketch.Road({{20, 0}, {30, 5}}, {.name = "Side Alley"});
  return sketch;
}

TEST_F(Labels, ANameFollowsItsRoadAcrossJunctionsInEveryDirection) {
  const TestMap map(ThreeShortRoads("Elm Walk", {60, 0}));
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The view is centred on the middle of the 60-metre chain, so the ink must be too. At odd
    // quarter turns the text runs up or down, and width and height change places.
    const Rect ink = BoundsOf(*Draw(map, {30, 0}, 3, quarter * PI / 2), INK.ToScreen());
    // The eight characters of the name take up ten cells, 60 pixels by 10.
    const Point size = {10 * GLYPH_WIDTH, GLYPH_HEIGHT};
    EXPECT_EQ(
        (quarter % 2 == 0 ? Point{ink.Width(), ink.Height()} : Point{ink.Height(), ink.Width()}),
        size)
        << quarter;
    EXPECT_LE(PointDistance(ink.Centre(), {200, 200}), 2) << quarter;
  }
}

// In both sketches the chain ends after 40 metres, too short for the name. In the first the next
// road has another name; in the second it turns by about 79 degrees, from (40, 0) to (45, 25).
TEST_F(Labels, ANameEndsAtAnotherNameAndAtASharpBend) {
  for (const MapSketch& sketch :
       {ThreeShortRoads("Oak Walk", {60, 0}), ThreeShortRoads("Elm Walk", {45, 25})}) {
    EXPECT_EQ(CountPixels(*Draw(TestMap(sketch), {30, 0}, 3), INK.ToScreen()), 0);
  }
}

// Four copies take 4 * 60 + 3 * 30 = 330 pixels, which leaves 35 on either side of the 400; a
// fifth would need 420. The ink is 10 pixels high, rows 195 to 204.
TEST_F(Labels, ALongRoadRepeatsItsNameAndLabelsOffLeavesItBare) {
  MapSketch sketch;
  sketch.Road({{-1000, 0}, {1000, 0}}, {.name = "Elm Walk"});
  const TestMap map(sketch);
  // Four copies of 60 pixels with 30 between them, centred on 400.
  EXPECT_EQ(BoundsOf(*Draw(map, {0, 0}, 3), INK.ToScreen()), (Rect{35, 195, 364, 204}));
  overlay_.SetLabelsOn(false);
  EXPECT_EQ(CountPixels(*Draw(map, {0, 0}, 3), RGB565_WHITE), 400 * 400);
}

TEST_F(Labels, TrafficDirectionsShowHowEachRoadMayBeDriven) {
  // The strings show columns 47 to 53 of rows 49 and 50, around the middle of the canvas. Backward
  // mirrors forward: in row 49 its marks are at columns 50 and 51 instead of 49 and 50. For a
  // pedestrian a one-way road looks like one open both ways, and a road of 10 metres is too short
  // for any sign.
  const struct {
    Travel travel;
    bool pedestrian;
    double length;
    const char* middle_rows;
  } cases[] = {{Travel::FORWARD, false, 40, "..##...|..###.."},
               {Travel::BACKWARD, false, 40, "...##..|..###.."},
               {Travel::CLOSED, false, 40, "##...##|##...##"},
               {Travel::BOTH, false, 40, ".##.##.|###.###"},
               {Travel::FORWARD, true, 40, ".##.##.|###.###"},
               {Travel::FORWARD, false, 10, ".......|......."}};
  overlay_.SetLabelsOn(false);
  for (const auto& c : cases) {
    MapSketch sketch;
    sketch.Road({{-c.length / 2, 0}, {c.length / 2, 0}}, {.travel = c.travel, .name = "A"});
    // Arrows appear when street names are off, even with the labels switched off.
    state_ = {.pedestrian = c.pedestrian, .street_names = false};
    const auto canvas = Draw(TestMap(sketch), {0, 0}, 3, 0, 100);
    std::string rows;
    for (const int y : {49, 50}) {
      if (y == 50) rows += '|';
      for (int x = 47; x <= 53; ++x) rows += canvas->GetPixel(x, y) == ARROW_COLOUR ? '#' : '.';
    }
    EXPECT_EQ(rows, c.middle_rows);
  }
}

// Rewrites the stored row of every feature of a layer, in a map that can be written to.
template <typename Table, typename Change>
void ChangeRecords(const TestMap& map, int layer, Change change) {
  const CQuadLayer& tiles = map.Database()->GetLayerDirectory().OpenQuadLayer(layer);
  // Accepts any rectangle, so that no leaf is left out.
  const auto everywhere = [](const Rect&) { return true; };
  tiles.GetNodeStore().ForEachLeafWhere(everywhere, [&](const QuadLeaf& leaf) {
    Table table;
    table.Open(tiles.GetStore(), leaf.table);
    for (int feature = 0; feature < table.FeatureCount(); ++feature) {
      // This is a copy; the change reaches the map only through the Set below.
      auto record = table.ReadRecord(feature);
      change(record);
      table.GetAttributeTable().Records().Set(feature, record);
    }
    return true;
  });
}

TEST_F(Labels, ALineThatIsNoSegmentHasNoArrowAndEndsItsName) {
  MapSketch sketch;
  sketch.Street({{-24, 0}, {0, 0}, {24, 0}}, {.name = "Sixers"});
  const TestMap map(sketch, {}, "Test.dtb");
  // Draws again on each call, so a second question after ChangeRecords sees the rewritten rows.
  const auto shows = [&](bool street_names, Colour colour) {
    state_.street_names = street_names;
    return !BoundsOf(*Draw(map, {0, 0}, 3), colour).IsEmpty();
  };
  // Both checks must hold before the change; otherwise the absence of name and arrow afterwards
  // would prove nothing.
  ASSERT_TRUE(shows(true, INK.ToScreen())) << "the name fits on the two lines together";
  ASSERT_TRUE(shows(false, ARROW_COLOUR));
  ChangeRecords<CPolylineTable>(map, FIRST_ROAD_LAYER, [](auto& road) { road.segment = 0; });
  EXPECT_FALSE(shows(true, INK.ToScreen()));
  EXPECT_FALSE(shows(false, ARROW_COLOUR));
}

TEST_F(Labels, APoiOfAnUnknownCategoryHasNoIcon) {
  MapSketch sketch;
  sketch.Road({{0, 0}, {100, 0}});
  sketch.Poi("P", 0, {50, 50});
  const TestMap map(sketch, {}, "Test.dtb");
  ScopedPoiModel model;
  // Category 0 is visible so that a shift by 32 that wraps around to 0, as on common processors,
  // would show an icon that should not be there.
  for (const int known : {0, 17}) model->SetCategoryVisible(known, true);
  for (const uint16_t category : {17, 18, 32, 0xFFFF}) {
    ChangeRecords<CPointTable>(map, POI_LAYER, [&](auto& poi) { poi.category = category; });
    Draw(map, {50, 50}, 3);
    EXPECT_EQ(overlay_.GetIcons().Count(), category == 17 ? 1 : 0) << category;
  }
}

TEST(CompassDirection, IsTheNearestEighthOfATurn) {
  for (int y = -20; y <= 20; ++y) {
    for (int x = -20; x <= 20; ++x) {
      if (x == 0 && y == 0) continue;
      // Rounds the angle to eighths of a turn and brings negative ones into 0 to 7: (0, -1) gives
      // -2 and so 6. Ties cannot occur, since the tangent of 22.5 degrees is irrational and the
      // coordinates are whole numbers. The origin is left out because it has no direction.
      ASSERT_EQ(CompassDirection({x, y}), (std::lround(std::atan2(y, x) * 4 / PI) + 8) % 8);
    }
  }
}

TEST_F(Labels, EveryIconOverFourTilesNamesItsOwnPoi) {
  MapSketch sketch;
  sketch.Road({{0, 0}, {900, 900}});
  // A grid of six by six, with twelve POIs in each of the categories 0, 1 and 2. Two visible
  // categories make 24 icons, and at nine features a tile the 36 POIs need at least four tiles.
  for (int i = 0; i < 36; ++i) sketch.Poi("P", i % 3, {i % 6 * 150.0, i / 6 * 150.0});
  const TestMap map(sketch, {.tile_features = 9});
  const CTileDirectory& tiles = map.Database()->GetTileDirectory();
  ScopedPoiModel model;
  model->SetCategoryVisible(0, true);
  model->SetCategoryVisible(2, true);
  overlay_.SetLabelsOn(false);
  for (const double angle : {0.0, 1.0}) {
    Draw(map, {375, 375}, 5, angle);
    EXPECT_EQ(overlay_.GetIcons().Count(), 24);
    std::set<int> tiles_seen;
    for (const IconCandidate& icon : overlay_.GetIcons()) {
      // The id must lead back to the table and row of the very POI whose pixel the icon has.
      const FeatureAddress poi = tiles.Locate(POINT_TILES, icon.id);
      CPointTable table;
      table.Open(map.Database()->GetStore(), poi.table);
      EXPECT_EQ(view_.ToPixel(table.ReadPoint(poi.index)), (Point{icon.x, icon.y}));
      EXPECT_NE(table.ReadRecord(poi.index).category, 1);
      tiles_seen.insert(table.Tag());
    }
    EXPECT_GE(tiles_seen.size(), 4u);
  }
  // Nothing is in view here, so the icons of the drawing before must be gone from the list.
  Draw(map, {5000, 0}, 2);
  EXPECT_TRUE(overlay_.GetIcons().IsEmpty());
}

TEST_F(Labels, UserPoisShowUpToZoomSixWhateverTheStyle) {
  MapSketch sketch;
  sketch.Road({{0, 0}, {900, 900}});
  const TestMap map(sketch);
  // A fresh sheet without fonts, pens or colours set by the fixture: user POIs must not depend on
  // it.
  styles_ = MakeRef<CStyleSheet>(STANDARD_LAYER_COUNT);
  ScopedPoiModel model;
  const Poi home = {ScopedPoiModel::Position(sketch.Degrees({500, 300})), 4, "Home"};
  ASSERT_TRUE(model->AddPoi({{0, 0}, 4, "Off the map"}));
  ASSERT_TRUE(model->AddPoi(home));

  Draw(map, {400, 400}, 6, 2.0);
  ASSERT_EQ(overlay_.GetIcons().Count(), 1);
  const IconCandidate icon = overlay_.GetIcons()[0];
  EXPECT_TRUE(icon.user_poi);
  EXPECT_EQ(model->GetPoi(icon.id), home);
  // The position went through degrees and back, so it may be off by a pixel.
  EXPECT_LE(PointDistance({icon.x, icon.y}, view_.ToPixel(map.At(500, 300))), 1);

  Draw(map, {400, 400}, 7);
  EXPECT_TRUE(overlay_.GetIcons().IsEmpty());
  model->SetCategoryVisible(4, false);
  Draw(map, {400, 400}, 6);
  EXPECT_TRUE(overlay_.GetIcons().IsEmpty());
}

TEST(PlaceNameLayout, SplitsNearTheMiddleAndGivesWay) {
  // Lines are centred on (100, 100) at 6 pixels a character: "Abcde fghijk" is 72 wide and starts
  // at 100 - 36 = 64. The split takes the blank or hyphen nearest the middle and drops it; in
  // "Abc-d efg" both are equally near and the first wins. Taken room moves the whole name: rows up
  // to 97 push "Ab cdef" down by 10, and columns from 109 on push "Abcd ef" left by 6. If the
  // point itself is taken, there are no lines.
  const struct {
    const char* name;
    Rect taken;
    std::vector<std::pair<std::string_view, Point>> lines;
  } cases[] = {
      {"Abcde fghijk lmn opqrst", {}, {{"Abcde fghijk", {64, 90}}, {"lmn opqrst", {70, 100}}}},
      {"Abc-d efg", {}, {{"Abc", {91, 90}}, {"d efg", {85, 100}}}},
      {"Ab cdef", {0, 0, 199, 97}, {{"Ab", {94, 100}}, {"cdef", {88, 110}}}},
      {"Abcd ef", {109, 0, 199, 199}, {{"Abcd", {82, 90}}, {"ef", {88, 100}}}},
      {"Abcd", {}, {{"Abcd", {88, 100}}}},
      {"Abcd", {0, 102, 199, 199}, {{"Abcd", {88, 90}}}},
      {"Abcd", {0, 0, 97, 199}, {{"Abcd", {100, 90}}}},
      {"Ab cd", {100, 100, 100, 100}, {}},
  };
  for (const auto& c : cases) {
    COccupancyRaster raster;
    raster.Resize({0, 0, 199, 199});
    raster.MarkRect(c.taken);
    std::vector<std::pair<std::string_view, Point>> lines;
    for (const PlacedLine& line : LayOutPlaceName(c.name, {100, 100}, *BlockFont(), raster)) {
      lines.emplace_back(line.text, line.box.TopLeft());
    }
    EXPECT_EQ(lines, c.lines) << c.name;
  }
}

// Plates of one number must be more than 141 pixels apart, and 142 is enough. After five plates of
// "A1" a sixth is refused even 900 pixels away. The loop up to 498 brings the total to 5 + 494 =
// 499, so "A2" still fits as the 500th, on a spot used by other numbers, and "A3" is refused.
TEST(RoadNumberFilter, KeepsPlatesApartAndFew) {
  RoadNumberFilter filter;
  filter.Remember("A1", {0, 0});
  EXPECT_FALSE(filter.Allows("A1", {141, 0}));
  EXPECT_TRUE(filter.Allows("A1", {142, 0}));
  for (int i = 1; i < 5; ++i) filter.Remember("A1", {200 * i, 0});
  EXPECT_FALSE(filter.Allows("A1", {0, 900}));
  for (int i = 5; i < 499; ++i) filter.Remember(std::to_string(i).c_str(), {0, 0});
  EXPECT_TRUE(filter.Allows("A2", {0, 0}));
  filter.Remember("A2", {0, 0});
  EXPECT_FALSE(filter.Allows("A3", {0, 0}));
}

}  // namespace
}  // namespace tarnwick
