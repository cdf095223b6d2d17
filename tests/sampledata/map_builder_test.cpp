/*
 * Builds maps from small sketches, reads the databases back and runs CheckMap over them. Most
 * tests start from Village and name its roads, places and areas by id or index, so the order of
 * the calls in it matters to them. Faulty sources must end in a SourceError that names the fault
 * and must leave the folder empty. The last test goes the other way: it damages finished databases
 * and expects CheckMap, which found nothing before, to describe the damage.
 */
#include "mapbuilder/map_builder.h"

#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "mapbuilder/house_numbers.h"
#include "mapcheck/map_checker.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/roads/road_accessor.h"
#include "mapdb/roads/road_network.h"
#include "support/maps/test_map.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr BuildOptions SMALL_TILES = {.largest_tile_level = 10};

// Road 1 leads east to a junction with 2, which goes on, and 3, which turns north.
MapSketch Village(LonLat origin = {3, 46}) {
  // Offsets are metres from the origin, with y growing southwards, so the road that turns north
  // ends at y = -300. Ids follow the order of the calls: the region is place 1, the cells are 2
  // and 3. The cells meet at x = 400, which makes road 2, from 300 to 800, cross from one into the
  // other.
  MapSketch sketch(origin);
  const int country = sketch.Region("Land");
  sketch.Cell("West", {-100, -400}, {400, 100}, country);
  sketch.Cell("East", {400, -400}, {900, 100}, country);
  sketch.Road({{0, 0}, {300, 0}}, {.name = "High Street", .left_numbers = {"1", "41B"}});
  sketch.Road({{300, 0}, {800, 0}}, {.road_class = 3, .number = "D 1"});
  sketch.Road({{300, 0}, {300, -300}}, {.name = "Allée"});
  sketch.Water("Pond", MapSketch::Box({500, -300}, {700, -100}));
  sketch.Poi("Inn", 3, {310, -20});
  sketch.Town("West", 1, {200, -50});
  sketch.source.signs = {{{1, 2}, "D 1;East"}};
  sketch.source.forks = {{1, 2, 3}};
  // A negative id is a road driven against its direction: this goes back along 2 to the junction
  // and on along 1 to its start.
  sketch.source.continuations = {{-2, -1}};
  return sketch;
}

TEST(MapBuilder, KeepsDistancesInEveryPartOfTheWorld) {
  // The last origin lies a tenth of a degree from the date line and at 78 degrees north, where a
  // degree of longitude is only about a fifth as long as at the equator.
  for (const LonLat origin : {LonLat{3, 46}, {-70.6, -33.4}, {0, 0}, {179.9, 78}}) {
    SCOPED_TRACE(origin.lon);
    const TestMap map(Village(origin), SMALL_TILES);
    EXPECT_THAT(CheckMap(*map.Database()), IsEmpty());
    // A map unit is a tenth of a metre: 300 metres east and 300 north come back as 3000 and -3000.
    EXPECT_EQ(map.At(300, -300) - map.At(0, 0), (Point{3000, -3000}));
    // Road 3 driven backwards begins at its northern end.
    EXPECT_EQ(RoadAccessor(map.Database()).GetSegmentPoints(map.Segment(-3))[0], map.At(300, -300));
    // With a cone of the builder's own choice.
    const TestMap fitted(Village(origin).Finish());
    // With the default tiles road 1 stays whole, so segment 2 is road 2, from 300 to 800. A part
    // of road 1 could not be 500 metres long.
    EXPECT_EQ(fitted.Database()->GetRoadNetwork().ReadSegment(2).LengthMetres(), 500);
  }
}

TEST(MapBuilder, FitsAWholeContinentIntoItsSquare) {
  // The factor -1 mirrors the outline into the southern hemisphere, which also turns the direction
  // in which its ring runs.
  for (const double side : {1, -1}) {
    const SourceRing outline = {{-10, 35 * side}, {10, 35 * side}, {30, 35 * side},
                                {30, 65 * side},  {10, 65 * side}, {-10, 65 * side}};
    const TestMap map(MapSource{.places = {{.id = 1, .name = "Vast", .outline = {{outline}}}}});
    EXPECT_THAT(CheckMap(*map.Database()), IsEmpty());
  }
}

TEST(MapBuilder, AnnotationsFollowARoadThatItsHouseNumbersDivide) {
  const TestMap map(Village(), SMALL_TILES);
  // Road 1 comes first and becomes segments 1 to last, so road 2 is segment last + 1 and road 3 is
  // last + 2. Fewer than three parts would leave no inner part to test.
  const int32_t last = map.Numbering().Last(1);
  ASSERT_GE(last, 3);
  const CRoadAnnotationTable& notes = map.Database()->GetRoadNetwork().GetAnnotationTable();
  const RoadAnnotation sign = notes.ReadRecord(notes.Find(ANNOTATION_ROAD_NUMBERS, 1).value());
  // The sign is found under the first segment and covers the whole way: all parts of road 1 and
  // then road 2.
  EXPECT_EQ(sign.segments.Count(), last + 1);
  EXPECT_EQ(std::string(sign.text.begin(), sign.text.end()), "D 1;East");
  // Fork and continuation concern only the junction, so they name the last part of road 1 and not
  // the parts before it.
  EXPECT_EQ(notes.GetSegments(notes.Find(ANNOTATION_FORK, last).value()),
            (CIntArray{last, last + 1, last + 2}));
  EXPECT_EQ(notes.GetSegments(notes.Find(ANNOTATION_CONTINUATION, -last - 1).value()),
            (CIntArray{-last - 1, -last}));
}

// A range that keeps to odd or even numbers advances by two: 1 to 21B splits into 1 to 11 and 13
// to 21B, with the letter staying at its end. In 1 to 10, which mixes both, 7 follows 6. A part
// too short for a number gets an empty pair, as the one of 1 metre does, and 7 to 7B, being a
// single number, goes to the first part whole.
TEST(MapBuilder, SharesHouseNumbersWithoutLosingOrRepeatingOne) {
  const struct {
    HouseNumbers side;
    std::vector<double> lengths;
    std::vector<HouseNumbers> shares;
  } cases[] = {
      {{"2A", "20B"}, {50}, {{"2A", "20B"}}},
      {{"1", "21B"}, {50, 50}, {{"1", "11"}, {"13", "21B"}}},
      {{"20", "2"}, {30, 1, 69}, {{"20", "16"}, {}, {"14", "2"}}},
      {{"1", "10"}, {50, 50}, {{"1", "6"}, {"7", "10"}}},
      {{"7", "7B"}, {10, 90}, {{"7", "7B"}, {}}},
      {{}, {10, 90}, {{}, {}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ShareHouseNumbers(c.side, c.lengths), c.shares);
}

// Follows the turn lists backwards, as the route search does.
bool CanDrive(const CRoadNetwork& network, const std::vector<int32_t>& segments) {
  // Starts at the last segment and looks in each list for the segment driven just before. An empty
  // drive is not allowed, because back() needs an element.
  int32_t id = segments.back();
  for (auto before = segments.rbegin() + 1; before != segments.rend(); ++before) {
    const CIntArray list = network.GetSuccessors(id, /*forward=*/true);
    const auto found = std::ranges::find(
        list, *before, [&](int32_t entry) { return network.ResolveAlias(entry); });
    if (found == list.end()) return false;
    // Goes on from the entry as it was found, not from the segment it resolves to: an alias has a
    // turn list of its own, and resolving it here would lose the ban that it stands for.
    id = *found;
  }
  return true;
}

TEST(MapBuilder, OverlappingBansForbidExactlyTheDrivesThatHoldOne) {
  MapSketch sketch;
  const Metres corners[] = {{0, 0}, {300, 0}, {300, 300}, {0, 300}};
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) {
      // Only the three roads that do not touch corner 0 get house numbers, so bans run over roads
      // with and without numbers to divide them.
      sketch.Road({corners[a], corners[b]},
                  {.left_numbers = a ? HouseNumbers{"1", "9"} : HouseNumbers{}});
    }
  }
  // The seed is fixed, so that each run draws the same bans and drives and a failure can be
  // repeated.
  std::mt19937 random(7);
  // The node where a road begins in the direction of its sign. Where it ends is therefore
  // start(-road).
  const auto start = [&](int road) {
    const SourceRoad& found = sketch.source.roads[std::abs(road) - 1];
    return road > 0 ? found.from : found.to;
  };
  const auto drive = [&](size_t length) {
    DirectedRoads roads;
    while (roads.size() < length) {
      // Gives -6 to 6, the six roads in both directions. 0 names no road and is drawn again.
      const int road = static_cast<int>(random() % 13) - 6;
      if (road == 0) continue;
      // The next road must begin where the last one ends and must not turn back on it. Three roads
      // meet at each corner, so two choices remain and the loop comes to an end.
      if (roads.empty() || (road != -roads.back() && start(road) == start(-roads.back()))) {
        roads.push_back(road);
      }
    }
    return roads;
  };
  // Two bans of two roads and twelve of three, among so few roads that many share a part.
  for (int i = 0; i < 14; ++i) sketch.source.banned_turns.push_back(drive(i < 2 ? 2 : 3));

  const TestMap map(sketch, SMALL_TILES);
  EXPECT_THAT(CheckMap(*map.Database()), IsEmpty());
  for (int i = 0; i < 600; ++i) {
    const DirectedRoads roads = drive(2 + i % 4);
    // A ban counts only where its roads follow one another directly: the drive {1, 4, 6} holds {1,
    // 4} and {4, 6} but not {1, 6}.
    const bool banned = std::ranges::any_of(sketch.source.banned_turns, [&](const auto& ban) {
      return !std::ranges::search(roads, ban).empty();
    });
    ASSERT_EQ(CanDrive(map.Database()->GetRoadNetwork(), map.Numbering().Segments(roads)), !banned)
        << testing::PrintToString(roads);
  }
}

TEST(MapBuilder, NamesTheFaultOfASourceAndLeavesNoFile) {
  using S = MapSource;
  // Each change spoils one thing in a fresh Village, and the text is the part of the message that
  // must appear.
  const std::pair<std::function<void(S&)>, const char*> cases[] = {
      {[](S& s) { s.roads[0].place = 9; }, "road 1 \"High Street\": place 9 does not exist"},
      {[](S& s) { s.pois[0].place = 1; }, "place 1 is not a cell"},
      {[](S& s) { s.pois[0].category = 18; }, "poi \"Inn\" at 3.00"},
      {[](S& s) { s.towns[0].name = "Łódź"; }, "\"Łódź\" does not fit Windows-1252"},
      {[](S& s) {
         s.banned_turns = {{1, 7}};
       },
       "banned turn [1, 7]: there is no road 7"},
      {[](S& s) {
         // Road 1 ends at the junction, but -3 begins at the northern end of road 3.
         s.forks = {{1, 2, -3}};
       },
       "road -3 does not begin where road 1 ends"},
      {[](S& s) {
         s.signs = {{{}, "A"}};
       },
       "sign []: it lists too few roads"},
      {[](S& s) { s.roads[2].id = 2; }, "road 2 \"Allée\": its id is taken"},
      {[](S& s) { s.roads[2].to = s.roads[0].from; }, "road 3 \"Allée\": node 1 lies at"},
      {[](S& s) { s.roads[2].road_class = 9; }, "the class must be 0 to 8"},
      {[](S& s) { s.roads[2].points[1] = s.roads[2].points[0]; }, "it has no length"},
      {[](S& s) { s.roads[2].points[1].lat += 1; }, "longer than 65535 metres"},
      {[](S& s) { s.roads[2].points[1].lat = NAN; }, "a position lies beyond"},
      {[](S& s) { s.roads[0].left_numbers[1] = "B"; }, "\"B\" is no house number"},
      {[](S& s) { s.places[0].parent = 2; }, "place 1 \"Land\": its parents form a circle"},
      {[](S& s) { s.places[1].parent = 8; }, "its parent 8 does not exist"},
      {[](S& s) { s.places[1].outline.clear(); }, "needs an outline"},
      {[](S& s) { std::swap(s.areas[0].polygon[0][0], s.areas[0].polygon[0][1]); }, "water \"Pond"},
      {[](S& s) { s.towns[0].position.lon = -170; }, "too much of the globe"},
      {[](S& s) { s = {}; }, "the source has no place"},
  };
  const TempFolder folder;
  for (const auto& [spoil, message] : cases) {
    MapSource source = Village().Finish();
    spoil(source);
    try {
      BuildMap(source, folder.Native("bad.fdb"));
      ADD_FAILURE() << "built despite: " << message;
    } catch (const SourceError& error) {
      EXPECT_THAT(error.what(), HasSubstr(message));
    }
    // All cases share the folder, so the test stops at the first file left behind, which would
    // otherwise be blamed on the cases after it.
    ASSERT_TRUE(std::filesystem::is_empty(folder.Native())) << message;
  }
  EXPECT_THROW(BuildMap(Village().Finish(), folder.Native("map.txt")), std::runtime_error);
  EXPECT_THROW(BuildMap(Village().Finish(), folder.Native("absent/map.fdb")), std::runtime_error);
}

// The threads that share the work meet the faults in any order; the one named is the first.
TEST(MapBuilder, NamesTheFirstFaultOnAnyNumberOfThreads) {
  MapSketch sketch = Village();
  // Squares of 8 metres stand 12 metres apart in 20 columns and 10 rows. They span -90 to 146 and
  // -390 to -274, inside the western cell and clear of one another, so the swapped corners are
  // their only fault.
  for (int i = 0; i < 200; ++i) {
    const double x = -90 + 12 * (i % 20);
    const double y = -390 + 12 * (i / 20);
    sketch.Water("Pond " + std::to_string(i), MapSketch::Box({x, y}, {x + 8, y + 8}));
    // Exchanging two neighbouring corners of a box makes its outline cross itself.
    std::swap(sketch.source.areas.back().polygon[0][0], sketch.source.areas.back().polygon[0][1]);
  }
  const MapSource source = sketch.Finish();
  const TempFolder folder;
  for (const int threads : {1, 3, 16}) {
    try {
      BuildMap(source, folder.Native("bad.fdb"), {.threads = threads});
      ADD_FAILURE() << "built on " << threads;
    } catch (const SourceError& error) {
      EXPECT_THAT(error.what(),
                  AllOf(HasSubstr("water \"Pond 0\" at"), HasSubstr("crosses itself")))
          << threads;
    }
    ASSERT_TRUE(std::filesystem::is_empty(folder.Native()));
  }
}

TEST(MapChecker, FindsWhatIsBrokenOnPurpose) {
  using M = CMapDatabase;
  // Wraps a change to the first road tile as a change to the database. The table is opened inside
  // the returned function because each case has its own map.
  const auto in_tile = [](auto change) {
    return [=](M& m) {
      CPolylineTable tile;
      tile.Open(m.GetStore(), m.GetTileDirectory().ReadRange(ROAD_TILES, 0).table);
      change(tile);
    };
  };
  const auto in_row = [&](auto change) {
    return in_tile([=](CPolylineTable& tile) {
      PolylineAttributes attributes = tile.ReadAttributes(0);
      change(attributes);
      tile.GetAttributeTable().WriteRow(0, attributes.ToRow());
    });
  };
  const std::pair<std::function<void(M&)>, const char*> cases[] = {
      {[](M& m) {
         // Village has three segments here, so the new one is 4. It is given no piece and hence no
         // shape.
         m.GetRoadNetwork().AppendSegment(SegmentDescription{});
         m.GetTileDirectory().AppendFirstPiece(NO_PIECE);
       },
       "segment 4: it has no shape"},
      {[](M& m) {
         // Segment -3 starts at the northern end of road 3 and segment 1 at the western end of
         // road 1, so they do not belong in one ring.
         m.GetRoadNetwork().LinkRing(std::array{-3, 1});
       },
       "does not start where"},
      {[](M& m) { m.GetRoadNetwork().StoreTurns(2, std::array{3}); }, "does not lead to it"},
      {[](M& m) {
         m.GetRoadNetwork().GetAnnotationTable().Append({2, {1}});
       },
       "out of order"},
      {[](M& m) { m.GetAdminSection().GetAreaTable().SetBounds(2, {}); }, "its cell's rectangle"},
      {[](M& m) { m.GetAdminSection().GetAreaTable().SetBounds(1, {}); }, "beyond its parent's"},
      {[](M& m) { m.GetAdminSection().GetNamePool().Add("Aa"); }, "alphabetical order"},
      {in_tile([](auto& tile) { tile.SetTag(5); }), "its tag"},
      {in_tile([](auto& tile) { tile.GetGrid().Reset({}); }), "outside its grid"},
      {in_tile([](auto& tile) {
         // Overwrites the first stored number with the second. That alters the shape while the
         // recorded length stays as it was.
         tile.GetGeometry().Data().Set(0, tile.GetGeometry().Data().template Get<uint16_t>(1));
       }),
       "its length is not that of its shape"},
      {in_row([](auto& row) { row.segment = 2; }), "a piece names another segment"},
      {in_row([](auto& row) { row.right.area_id = 1; }), "an area that is no cell"},
      {in_row([](auto& row) { row.name = "Low Street"; }), "a feature of another name"},
  };
  for (const auto& [spoil, message] : cases) {
    const TestMap map(Village(), {.compact_tiles = false}, "Test.dtb");
    // The map must pass before it is spoilt, or the message could come from something else.
    ASSERT_THAT(CheckMap(*map.Database()), IsEmpty());
    spoil(*map.Database());
    EXPECT_THAT(CheckMap(*map.Database()), Contains(HasSubstr(message)));
  }

  // The enclave lies wholly inside the western cell. The builder accepts this, and only the
  // checker reports it.
  MapSketch overlapping = Village();
  overlapping.Cell("Enclave", {0, -300}, {200, -100});
  EXPECT_THAT(CheckMap(*TestMap(overlapping).Database()), Contains(HasSubstr("overlaps")));
}

}  // namespace
}  // namespace tarnwick
