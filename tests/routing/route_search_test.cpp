/*
 * Tests route calculation from several sides: costs against an independent search on random
 * networks, legality when a saved tree is damaged, lengths against tables for real maps, and the
 * rules for when a kept search tree may serve again. A calculator keeps its tree between requests,
 * so the order of calls within a test matters and many expectations depend on the request before.
 * The random tests reuse one built map and swap only its road network, with a fresh calculator
 * each time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/routing/route_calculator.h"
#include "engine/routing/route_cost_model.h"
#include "foundation/io/file_stream.h"
#include "routing/random_network.h"
#include "routing/search_spy.h"
#include "support/maps/test_map.h"
#include "support/test_data.h"

namespace tarnwick {
namespace {

constexpr RouteOptions QUICKEST = {.speeds = {36, 48, 48, 72, 96, 144}};
constexpr RouteOptions SHORTEST = {.calculationKind = ROUTE_SHORTEST};
constexpr RouteOptions ON_FOOT = {.vehicle = VEHICLE_PEDESTRIAN};

// Asks for several departures to one arrival, so that the kept tree is used and continued.
void CompareRoutesToOneArrival(RandomNetwork& network, CRouteCalculator& calculator,
                               const RouteOptions& options, int& routes_found) {
  // One arrival serves all five departures. The ASSERT macros return without a value, so this
  // function must be void and counts through routes_found.
  const NetworkPosition to = network.PickPositionOn(network.PickId());
  for (int i = 0; i < 5; ++i) {
    // The third departure lies on the arrival's own segment, where the route may need no other
    // road or may have to go round.
    const int id = i == 2 ? to.location.segment : network.PickId();
    const NetworkPosition from = network.PickPositionOn(id);
    const bool onward = !from.at_node && network.Pick(2) == 0;
    SCOPED_TRACE(testing::Message() << "from " << id << " to " << to.location.segment);

    ObjectRef<CRouteResult> route;
    ASSERT_TRUE(onward ? calculator.ComputeFromPoint(from.location, to, options, route)
                       : calculator.Compute(from, to, options, route));
    const std::optional<int> best = network.BestCost(from, to, options, onward);
    ASSERT_EQ(static_cast<bool>(route), best.has_value());
    if (!route) continue;
    ++routes_found;

    // The first element carries the cost of the whole route, which is why it alone is compared
    // with the best cost below.
    const RouteElement& first = route->elements[0];
    EXPECT_TRUE(network.IsLegal(*route, options.IsCar()));
    EXPECT_TRUE(from.at_node || route->departure.location.segment == first.segment);
    EXPECT_TRUE(to.at_node || route->arrival.location.segment == route->elements.Last().segment);
    // A limited search may miss the best cost by up to the cost of the first segment; a complete
    // one must match it, to within 1 for times and exactly for distances.
    int slack = options.MinimisesTime() ? 1 : 0;
    if (options.calculationExtent == EXTENT_LIMITED) {
      slack += network.Cost(first.segment, network.Length(first.segment), options);
    }
    EXPECT_NEAR(options.MinimisesTime() ? first.time : first.distance, *best, slack);
  }
}

TEST(RouteSearch, AgreesWithAForwardDijkstraOnRandomNetworks) {
  // The sketch only gives every segment a shape; the network is replaced each time.
  MapSketch sketch;
  for (double y = 0; y < RandomNetwork::SEGMENT_COUNT; ++y) sketch.Road({{0, y}, {10, y}});
  const TestMap map(sketch, {}, "Test.dtb");
  CRoadNetwork& roads = map.Database()->GetRoadNetwork();

  int routes_found = 0;
  for (unsigned seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    RandomNetwork network(seed);
    roads.Close();
    roads.Create(map.Database()->GetStore());
    network.WriteTo(roads);
    CRouteCalculator calculator;
    calculator.SetMap(map.Database());
    // Coming back to QUICKEST and SHORTEST on the same calculator shows whether a tree grown for
    // other options is wrongly used again.
    for (RouteOptions options : {QUICKEST, SHORTEST, ON_FOOT, QUICKEST, SHORTEST}) {
      for (const CalculationExtent extent : {EXTENT_COMPLETE, EXTENT_LIMITED}) {
        options.calculationExtent = extent;
        CompareRoutesToOneArrival(network, calculator, options, routes_found);
      }
    }
  }
  // Out of 1250 requests (25 seeds, 5 options, 2 extents, 5 departures), this many must have a
  // route, or agreement could rest mostly on pairs without one.
  EXPECT_GT(routes_found, 600);
}

// Saves a grown tree to a file, then overwrites one state byte at a time and loads the result into
// a new calculator. The load must succeed, and the routes need only be legal or absent: a damaged
// tree may cost the best route, but must not yield a forbidden one.
TEST(RouteSearch, TakesNoWayFromADamagedTreeThatItsSearchWouldNotTake) {
  MapSketch sketch;
  for (double y = 0; y < RandomNetwork::SEGMENT_COUNT; ++y) sketch.Road({{0, y}, {10, y}});
  const TestMap map(sketch, {}, "Test.dtb");
  CRoadNetwork& roads = map.Database()->GetRoadNetwork();
  const String path = map.Folder().Path("tree.fds");
  constexpr int64_t PAGES = 8192;  // where the first page lies in the file

  for (unsigned seed = 1; seed <= 4; ++seed) {
    RandomNetwork network(seed);
    roads.Close();
    roads.Create(map.Database()->GetStore());
    network.WriteTo(roads);
    for (const RouteOptions& options : {QUICKEST, ON_FOOT}) {
      const NetworkPosition to = network.PickPositionOn(network.PickId());
      std::vector<NetworkPosition> departures;
      for (int i = 0; i < 4; ++i) departures.push_back(network.PickPositionOn(network.PickId()));
      const auto file = MakeRef<CFileStream>(/*raise_on_error=*/true);
      file->Create(path, false);
      CRouteCalculator saved;
      saved.SetMap(map.Database(), file, 32);
      ObjectRef<CRouteResult> route;
      ASSERT_TRUE(saved.Compute(departures[0], to, options, route));
      file->Seek(saved.GetStateRecordOffset());
      // The state is saved before the calculator is cleared, and both happen before the file is
      // closed and read as raw bytes.
      ASSERT_TRUE(saved.SaveState(*file) && saved.Clear());
      file->Close();
      const std::vector<uint8_t> good = ReadFileBytes(map.Folder().Native("tree.fds"));

      for (int32_t id = -roads.SegmentArrayCount();
           id <= roads.SegmentArrayCount() + roads.AliasCount(); ++id) {
        for (const uint8_t state : {0, 2, 128}) {
          SCOPED_TRACE(testing::Message() << "seed " << seed << ", id " << id << ", " << +state);
          std::vector<uint8_t> bytes = good;
          // Directed ids start at minus the segment count, so adding the count makes the index
          // start at 0: with 40 segments, id -40 is byte 8192 and id 0 is byte 8232.
          bytes[PAGES + id + roads.SegmentArrayCount()] = state;
          WriteFileBytes(map.Folder().Native("tree.fds"), bytes);
          file->Open(path, false, false);
          CRouteCalculator calculator;
          calculator.SetMap(map.Database(), file, 32);
          file->Seek(calculator.GetStateRecordOffset());
          ASSERT_TRUE(calculator.LoadState(*file));
          const ObjectRef<CRouteResult> kept = calculator.Recompute();
          EXPECT_TRUE(!kept || network.IsLegal(*kept, options.IsCar()));
          for (const NetworkPosition& from : departures) {
            ASSERT_TRUE(calculator.Compute(from, to, options, route));
            EXPECT_TRUE(!route || network.IsLegal(*route, options.IsCar()));
          }
          calculator.Clear();
          file->Close();
        }
      }
    }
  }
}

class RealMapRoutes : public testing::TestWithParam<std::string> {};

TEST_P(RealMapRoutes, HaveTheKnownLengths) {
  const std::string& name = GetParam();
  const TestMap map = TestMap::Real(name);
  CRouteCalculator calculator;
  calculator.SetMap(map.Database());

  std::ifstream table(TestDataPath("maps/" + name + ".routes.csv"));
  std::string line;
  // Skips the heading.
  std::getline(table, line);
  int pairs = 0;
  for (; std::getline(table, line); ++pairs) {
    SCOPED_TRACE(line);
    std::istringstream fields(line);
    const auto next_field = [&] {
      std::string field;
      std::getline(fields, field, ',');
      return field;
    };
    const NetworkPosition from = {true, {map.SegmentFromNode(std::stoi(next_field()))}};
    const NetworkPosition to = {true, {map.SegmentFromNode(std::stoi(next_field()))}};
    for (const RouteOptions& options : {SHORTEST, ON_FOOT}) {
      // Both fields are read before any continue, and the options run in the order of the columns;
      // otherwise the second pair would be read from the wrong place.
      const std::string metres = next_field();
      const std::string road_count = next_field();
      ObjectRef<CRouteResult> route;
      ASSERT_TRUE(calculator.Compute(from, to, options, route));
      ASSERT_EQ(!route, metres == "none");
      if (!route) continue;
      // Each road's length is stored in whole metres, and the table's own are whole too.
      EXPECT_NEAR(route->elements[0].distance / 10.0, std::stod(metres),
                  0.002 * std::stod(metres) + 0.5 * std::stoi(road_count) + 0.5);
    }
  }
  // A table that could not be opened would give no pairs and otherwise pass unnoticed.
  EXPECT_EQ(pairs, 200);
}

INSTANTIATE_TEST_SUITE_P(Maps, RealMapRoutes, testing::ValuesIn(TestDataNames("maps", ".geojson")),
                         TestDataParamName);
// Without the test data there are no maps to take.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RealMapRoutes);

TEST(RouteCalculator, SearchesOnlyWhenTheKeptTreeWillNotDo) {
  MapSketch sketch;
  sketch.Street({{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}, {500, 0}, {600, 0}, {700, 0}});
  const TestMap map(sketch);
  CRouteCalculator calculator;
  calculator.SetMap(map.Database());
  SearchSpy spy;
  // Tells whether the request needed a new search. Positions lie halfway along 100 m segments, so
  // neighbours are 1000 tenths apart; a missing route gives -1, which never matches.
  const auto searches = [&](int from, int to, const RouteOptions& options) {
    ObjectRef<CRouteResult> route;
    calculator.Compute({false, {.segment = from, .distance = 500}},
                       {false, {.segment = to, .distance = 500}}, options, route);
    EXPECT_EQ(route ? route->elements[0].distance : -1, 1000 * std::abs(from - to));
    return spy.TakeCount() == 1;
  };

  constexpr RouteOptions LIMITED = {.calculationExtent = EXTENT_LIMITED};
  // Each line relies on the tree left by the one before. The limited tree grown from 3 covers 2
  // but not 4, while the complete one serves even 7.
  EXPECT_TRUE(searches(3, 1, LIMITED));
  EXPECT_FALSE(searches(2, 1, LIMITED));
  EXPECT_TRUE(searches(4, 1, LIMITED));
  EXPECT_TRUE(searches(2, 1, {}));
  EXPECT_FALSE(searches(7, 1, {}));
  EXPECT_FALSE(searches(7, 1, {.speedUnit = SPEED_UNIT_MPH}));
  EXPECT_TRUE(searches(7, 2, {})) << "the same distance along a neighbouring segment";
  EXPECT_TRUE(searches(7, 2, QUICKEST));
  EXPECT_TRUE(searches(7, 2, SHORTEST));
  // Speeds do not affect a shortest route, so changing them keeps the tree.
  EXPECT_FALSE(searches(7, 2, {.calculationKind = ROUTE_SHORTEST, .speeds = QUICKEST.speeds}));
  EXPECT_TRUE(searches(7, 2, ON_FOOT));
  calculator.Invalidate();
  EXPECT_TRUE(searches(7, 2, ON_FOOT));
}

TEST(RouteCalculator, ARouteFromANodeToItselfHasNoLength) {
  MapSketch sketch;
  const DirectedRoads street = sketch.Street({{0, 0}, {100, 0}, {200, 0}});
  const TestMap map(sketch);
  CRouteCalculator calculator;
  calculator.SetMap(map.Database());
  const NetworkPosition to = {true, {.segment = street[1]}};
  // A node is named by a directed segment that leaves it: the second segment forwards and the
  // first one backwards both start at the middle node.
  for (const int32_t same_node : {street[1], -street[0]}) {
    ObjectRef<CRouteResult> route;
    ASSERT_TRUE(calculator.Compute({true, {.segment = same_node}}, to, {}, route));
    ASSERT_TRUE(route);
    ASSERT_EQ(route->elements.Count(), 1);
    EXPECT_EQ(route->elements[0].distance, 0);
    EXPECT_FALSE(route->departure.at_node || route->arrival.at_node) << "nothing is to be drawn";
  }
}

TEST(RouteCalculator, CancelKeepsTheCallersRouteAndDropsTheHalfGrownTree) {
  const TestMap map = TestMap::Sample();
  CRouteCalculator calculator;
  calculator.SetMap(map.Database());
  const NetworkPosition from = {false, {.segment = 10}};
  const NetworkPosition to = {false, {.segment = 5000}};
  SearchSpy spy;
  spy.cancel = true;
  const auto before = MakeRef<CRouteResult>();
  ObjectRef<CRouteResult> route = before;
  EXPECT_FALSE(calculator.Compute(from, to, ON_FOOT, route));
  // The very same object must still be there, not merely an equal one.
  EXPECT_TRUE(route == before);
  // The cancelled request must not count as answered, or the next call would read an unfinished
  // tree.
  EXPECT_TRUE(calculator.RequestChanged(to, ON_FOOT));
  EXPECT_FALSE(calculator.Recompute());

  spy.cancel = false;
  ASSERT_TRUE(calculator.Compute(from, to, ON_FOOT, route));
  EXPECT_TRUE(route && !route->elements.IsEmpty());
}

TEST(RouteCosts, FollowVehicleUnitAndClass) {
  // In equal time, class 0 covers 11000, class 5 covers 5500 and a walker 500.
  EXPECT_EQ(CSpeedProfile().TravelTime(11000, 0), 3600);
  EXPECT_EQ(CSpeedProfile().TravelTime(5500, 5), 3600);
  EXPECT_EQ(CSpeedProfile(ON_FOOT).TravelTime(500, 0), 3600);
  const CSpeedProfile miles({.speedUnit = SPEED_UNIT_MPH, .speeds = {12, 30, 30, 30, 30, 150}});
  // Speeds are listed from the slowest class up, so class 8 takes the first. 12 mph is about 19
  // km/h and is raised to 20; 150 mph is about 241 and is cut to 200.
  EXPECT_EQ(miles.Speed(8), 20);
  EXPECT_EQ(miles.Speed(4), 48);
  EXPECT_EQ(miles.Speed(0), 200);

  // The factor is 36 / speed as a fraction over a power of two: 36 / 90 = 0.4, and 13107 / 2^15 is
  // just below that.
  EXPECT_EQ(TimeFactorAtSpeed(90), (CostFactor{13107, 15}));
  const auto longest = SegmentAttributes::From({.length_metres = MAX_SEGMENT_METRES});
  for (int speed = 20; speed <= 200; ++speed) {
    const CRouteCostModel costs({.speeds = {0, 0, 0, 0, 0, speed}});
    const double exact = 655350 * 36.0 / speed;
    // At 90 the exact cost is 262140 and the allowance about 9.7; the rounded factor above gives
    // 262136.
    EXPECT_NEAR(costs.FastSegmentCost(longest), exact, exact / 30000 + 1) << speed;
  }
}

}  // namespace
}  // namespace tarnwick
