/*
 * Checks the driving instructions from end to end: a test sketches a small map, has a route
 * computed between two points, and reads the sheet built from it. SheetOf runs that chain, and
 * Directions cuts the sheet down to the texts between departure and arrival. In most tests the car
 * approaches a node heading east, so the angle of a branch is also the angle of the turn. Two
 * tests write into the finished map's database to get data that the sketch doesn't give them.
 */
#include <gmock/gmock.h>

#include "engine/geometry/angles.h"
#include "engine/road_sheet/road_sheet_builder.h"
#include "engine/routing/road_snapper.h"
#include "engine/routing/route_calculator.h"
#include "mapdb/layers/feature_table.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/roads/road_network.h"
#include "support/maps/driving_school.h"
#include "support/maps/test_map.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

CRoadSheet SheetOf(const TestMap& map, Metres from, Metres to, int first = 0,
                   int max_steps = ALL_STEPS) {
  const auto on_road = [&](Metres p) {
    return NetworkPosition{false, SnapPointToRoad(map.Database(), map.At(p.x, p.y), false).value()};
  };
  CRouteCalculator calculator;
  calculator.SetMap(map.Database());
  ObjectRef<CRouteResult> route;
  calculator.Compute(on_road(from), on_road(to), {}, route);
  // The route stays null when none is found, and the sheet is then empty.
  return route ? CRoadSheetBuilder::Build({}, map.Database(), *route, first, max_steps)
               : CRoadSheet();
}

// Of the steps between departure and arrival, joined by "|".
std::string Directions(const TestMap& map, Metres from, Metres to) {
  const CRoadSheet sheet = SheetOf(map, from, to);
  // Keeps a missing route apart from one that needs no instruction, which gives an empty text.
  if (sheet.IsEmpty()) return "no path";
  std::string text;
  for (int i = 1; i + 1 < sheet.Count(); ++i) {
    text += (i > 1 ? "|" : "") + ToUtf8(InstructionText(*sheet[i]));
  }
  return text;
}

// 200 m from the point, so many degrees to the right of east.
Metres Towards(double degrees, Metres from = {}) {
  // y grows towards the south, so Towards(90) is (0, 200), a right turn for a car heading east.
  return {from.x + 200 * std::cos(ToRadians(degrees)), from.y + 200 * std::sin(ToRadians(degrees))};
}

TEST(RoadSheet, ListsADriveWithItsNamesSignsAndTotals) {
  const TestMap map(DrivingSchool::Sketch());
  const CRoadSheet sheet = SheetOf(map, DrivingSchool::START, DrivingSchool::END);
  std::vector<std::string> lines;
  for (const auto& step : sheet) {
    // The two numbers chain from line to line: 380 + 400 = 780, and so on to 2060 at the arrival.
    lines.push_back(ToUtf8(InstructionText(*step) + ": " + step->road_name) + " " +
                    std::to_string(step->metres_before) + "+" + std::to_string(step->metres));
  }
  ASSERT_THAT(
      lines, ElementsAre("Departure: D1/Start Street 0+380", "Turn left: North Lane 380+400",
                         "Turn right: East Road 780+400",
                         "Remain in the left hand lane: Hill Road 1180+416",
                         "Follow the roundabout, 2nd exit:  1596+84",
                         "Leave the roundabout: End Avenue 1680+380", "You have arrived:  2060+0"));
  EXPECT_EQ(sheet[1]->seconds, 41);
  EXPECT_EQ(sheet.Last()->seconds_before, 212);
  EXPECT_EQ(sheet[3]->first_road_number, "A7");
  EXPECT_EQ(sheet[3]->second_road_number, "Hilltop|Elsewhere");
  // The element where the signed stretch begins, then how many elements it covers.
  EXPECT_EQ(sheet[3]->road_number_stretch, (RouteStretch{3, 1}));
  EXPECT_EQ(sheet[4]->first_road_number, "");
  EXPECT_EQ(sheet[4]->roundabout_element_count, 2);
  EXPECT_EQ(sheet[4]->instruction.direction, TURN_STRAIGHT);

  const CRoadSheet next = SheetOf(map, DrivingSchool::START, DrivingSchool::END, 1, 2);
  ASSERT_EQ(next.Count(), 4);
  EXPECT_EQ(next[1]->instruction, sheet[2]->instruction);
  EXPECT_EQ(next[3]->first_element, 7);
  // A partial sheet still measures from the departure: 1680 is where the full sheet leaves the
  // roundabout.
  EXPECT_EQ(next[3]->metres_before, 1680);

  EXPECT_EQ(Directions(map, {1150, -500}, {1230, -350}),
            "Follow the roundabout, 1st exit|Leave the roundabout");
  // This route ends on the roundabout itself, so there is no exit to count and no step for
  // leaving.
  EXPECT_EQ(Directions(map, {1150, -500}, {1245, -515}), "Take the roundabout");
  // Both points lie on one road: a route exists, but it has nothing to announce.
  EXPECT_EQ(Directions(map, {20, 0}, {90, 0}), "");
}

// The angles sit close to the limits: 58 is still slight and 62 is not, -118 is a plain turn and
// 122 a sharp one, -148 is sharp and 152 a U turn. For exits and access roads only the side
// counts, so 2 is already right and -165 is merely left.
TEST(RoadSheet, NamesTurnsAndRampsByTheirAngle) {
  const struct {
    double degrees;
    RoadForm form;
    const char* text;
  } cases[] = {{4, RoadForm::ORDINARY, "Go straight on"},
               {58, RoadForm::ORDINARY, "Turn slightly right"},
               {62, RoadForm::ORDINARY, "Turn right"},
               {122, RoadForm::ORDINARY, "Turn sharp right"},
               {152, RoadForm::ORDINARY, "Make a U turn"},
               {-7, RoadForm::ORDINARY, "Turn slightly left"},
               {-118, RoadForm::ORDINARY, "Turn left"},
               {-148, RoadForm::ORDINARY, "Turn sharp left"},
               {2, RoadForm::EXIT, "Take the exit on the right"},
               {-165, RoadForm::EXIT, "Take the exit on the left"},
               {165, RoadForm::ACCESS, "Take the access road on the right"},
               {-2, RoadForm::ACCESS, "Take the access road on the left"}};
  MapSketch sketch;
  sketch.Road({{-200, 0}, {0, 0}}, {.road_class = 3});
  // The branches share one node, so each route is named in the presence of the others. That is why
  // even 4 degrees is worth a "Go straight on".
  for (const auto& c : cases) sketch.Road({{0, 0}, Towards(c.degrees)}, {.form = c.form});
  // It leaves straight ahead and bends to the left within 20 m.
  sketch.Road({{0, 0}, {5, 0}, {10, -3}, {12, -8}, {12, -200}});
  // Its first 15 m go straight on, but the piece that they lead to is the way it goes.
  sketch.Road({{0, 0}, {15, 0}, {15, -200}});
  const TestMap map(sketch);
  for (const auto& c : cases) EXPECT_EQ(Directions(map, {-100, 0}, Towards(c.degrees)), c.text);
  EXPECT_EQ(Directions(map, {-100, 0}, {12, -200}), "Turn left");
  EXPECT_EQ(Directions(map, {-100, 0}, {15, -200}), "Turn left");
}

TEST(RoadSheet, SaysNothingWhileTheRoadPlainlyGoesOn) {
  enum Note { NONE, CONTINUATION, FORK };
  // A bend of 25 degrees passes in silence beside a branch at -60 but not beside one at -50, and
  // 35 is announced even with the rival at -90. A continuation silences a turn of 90 although
  // another road runs straight ahead. At a fork the lane follows from the order of the angles, not
  // of the list: 20 lies between 0 and 40, hence the middle.
  const struct {
    std::vector<double> branches;  // the first is taken
    Note note;
    const char* text;
  } cases[] = {{{90}, NONE, ""},
               {{4, -10}, NONE, ""},
               {{25, -60}, NONE, ""},
               {{25, -50}, NONE, "Turn slightly right"},
               {{35, -90}, NONE, "Turn slightly right"},
               {{90, 0}, CONTINUATION, ""},
               {{0, -20}, FORK, "Remain in the right hand lane"},
               {{-20, 0, 20}, FORK, "Remain in the left hand lane"},
               {{20, 40, 0}, FORK, "Remain in the middle lane"},
               {{0, -40, -20}, FORK, "Remain in the right hand lane"}};
  // The index is found from the address of the case, so callers must pass a reference into the
  // array, not a copy. Nodes 500 m apart keep the 200 m branches of neighbouring cases from
  // touching.
  const auto node_of = [&](const auto& c) { return Metres{0, 500.0 * (&c - cases)}; };
  MapSketch sketch;
  for (const auto& c : cases) {
    const Metres node = node_of(c);
    // The approach goes in first, so roads[1] is the branch to be taken; the continuation relies
    // on that.
    DirectedRoads roads = {sketch.Road({{-200, node.y}, node})};
    for (const double angle : c.branches)
      roads.push_back(sketch.Road({node, Towards(angle, node)}));
    if (c.note == CONTINUATION) sketch.source.continuations.push_back({roads[0], roads[1]});
    if (c.note == FORK) sketch.source.forks.push_back(roads);
  }
  const TestMap map(sketch);
  for (const auto& c : cases) {
    const Metres node = node_of(c);
    EXPECT_EQ(Directions(map, {-100, node.y}, Towards(c.branches[0], node)), c.text) << &c - cases;
  }
}

// The map builder makes no road of form 1, so the network is written again with one.
TEST(RoadSheet, SaysNothingWhereARoadMergesIntoOneOfTheSameName) {
  MapSketch sketch;
  const int merging = sketch.Road({{-200, 0}, {0, 0}}, {.name = "Ring"});
  const int same = sketch.Road({{0, 0}, Towards(90)}, {.name = "Ring"});
  const int other = sketch.Road({{0, 0}, Towards(-90)}, {.name = "Spur"});
  const TestMap map(sketch, {}, "Test.dtb");
  // With the network as built, the shared name alone doesn't silence the turn, so the silence
  // below is due to the form.
  EXPECT_EQ(Directions(map, {-100, 0}, Towards(90)), "Turn right");

  CRoadNetwork& roads = map.Database()->GetRoadNetwork();
  roads.Close();
  roads.Create(map.Database()->GetStore());
  // Appended in the order of the sketch, so that the ids still match the names and shapes kept
  // elsewhere in the database.
  for (const int form : {1, 0, 0}) roads.AppendSegment({.form = form, .length_metres = 200});
  // A ring lists the ids that lead away from the node. The merging road ends there, hence its
  // minus.
  roads.LinkRing(std::array{-merging, same, other});
  EXPECT_EQ(Directions(map, {-100, 0}, Towards(90)), "");
  // The form alone isn't enough either: into a road of another name the turn is still announced.
  EXPECT_EQ(Directions(map, {-100, 0}, Towards(-90)), "Turn left");
}

TEST(RoadSheet, TakesNoDirectionFromARepeatedShapePoint) {
  MapSketch sketch;
  sketch.Road({{-200, 0}, {0, 0}});
  sketch.Road({{0, 0}, Towards(-90)});
  // The middle point matters: once it is made equal to the first, the point at 200 m still gives
  // the road a direction.
  const int ahead = sketch.Road({{0, 0}, {50, 0}, {200, 0}});
  const TestMap map(sketch, {}, "Test.dtb");
  const CTileDirectory& tiles = map.Database()->GetTileDirectory();
  const FeatureAddress piece = tiles.Locate(ROAD_TILES, tiles.GetFirstPiece(ahead));
  CPolylineTable tile;
  tile.Open(map.Database()->GetStore(), piece.table);
  CStoreArray& vertices = tile.GetGeometry().Data();
  const int32_t first = tile.GetGeometry().Extent(piece.index).start;
  // Overwrites the second vertex of the road's first piece with the first, leaving a leg of no
  // length, from which no angle can be taken.
  vertices.Set(first + 1, vertices.Get<uint16_t>(first));

  EXPECT_EQ(Directions(map, {-100, 0}, {200, 0}), "") << "the road plainly goes on";
}

TEST(RoadSheet, TakesOnlyASignThatTheRouteFollowsToItsEnd) {
  MapSketch sketch;
  sketch.Street({{0, 0}, {200, 0}, {400, 0}});
  const int link = sketch.Road({{200, 0}, {200, 200}});
  const int east = sketch.Road({{200, 200}, {400, 200}});
  const int west = sketch.Road({{200, 200}, {0, 200}});
  // Both signs begin on the link and part only at its far end, so the link alone can't decide
  // between them.
  sketch.source.signs = {{{link, east}, "N1;East"}, {{link, west}, "N2"}};
  const TestMap map(sketch);
  const CRoadSheet sheet = SheetOf(map, {100, 0}, {100, 200});
  ASSERT_EQ(sheet.Count(), 4);
  for (const int step : {1, 2}) {
    EXPECT_EQ(sheet[step]->first_road_number, "N2");
    // The stretch starts at element 1, the link, and covers two elements. Both steps carry the
    // sign, although the second begins halfway along it.
    EXPECT_EQ(sheet[step]->road_number_stretch, (RouteStretch{1, 2}));
  }
  // Here the route ends on the link, before either sign's last road, so neither may be shown.
  EXPECT_EQ(SheetOf(map, {100, 0}, {200, 100})[1]->first_road_number, "");
}

}  // namespace
}  // namespace tarnwick
