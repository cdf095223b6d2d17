/*
 * Checks on small drawn maps how a vehicle's position and heading are placed on a road, or on a
 * planned route. A sketch in metres, with y growing southward, becomes a map database that the
 * matchers search. A match names its segment by a signed number, negative when the road is driven
 * against its drawn direction, and measures along it in tenths of a metre. A route index built
 * from a route's elements lets the road search accept roads a car could not otherwise take, and
 * the route search works on that index alone, so the index has to be built before either uses it.
 */
#include <gtest/gtest.h>

#include "engine/geometry/angles.h"
#include "engine/guidance/road_matcher.h"
#include "engine/guidance/route_matcher.h"
#include "support/maps/detached_line.h"
#include "support/maps/test_map.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

TEST(RoadMatcher, FindsTheNearestRoadThatCanBeDrivenOnTheHeading) {
  MapSketch sketch;
  const int street = sketch.Road({{0, 0}, {100, 0}, {200, 0}});
  sketch.Road({{200, 0}, {200, 200}});
  const int one_way = sketch.Road({{0, 100}, {150, 100}}, {.travel = Travel::FORWARD});
  const int closed = sketch.Road({{0, 200}, {150, 200}}, {.travel = Travel::CLOSED});
  const int beside = sketch.Road({{20, -20}, {120, -20}});
  const TestMap map(sketch);
  // The rows sit on both sides of each limit. A heading may differ from the road's by 30 degrees
  // (119 fits a road at 90, 121 does not) and a road is reached up to 30 m away. Within 10 m of
  // the junction at x = 200 nothing is matched, whereas the bend point at x = 100 is no junction.
  // At y = -11 the parallel road wins, being 9 m away against the street's 11.
  const struct {
    Metres at;
    double heading;
    bool car;
    int segment;  // 0 for no match
    // Counted from the end where the matched direction begins: at x = 150 on the 200 m street it
    // is 1500 eastward but 500 westward.
    int32_t distance;
  } cases[] = {
      {{150, 5}, 90, true, street, 1500},
      {{150, 5}, -100, true, -street, 500},
      {{150, 5}, 119, true, street, 1500},
      {{150, 5}, 121, true, 0, 0},
      {{150, 30}, 90, true, street, 1500},
      {{150, 30.1}, 90, true, 0, 0},
      {{190, 0}, 90, true, 0, 0},
      {{189.9, 0}, 90, true, street, 1899},
      {{100, 0}, 90, true, street, 1000},
      {{70, -11}, 90, true, beside, 500},
      {{70, 100}, 90, true, one_way, 700},
      {{70, 100}, -90, true, 0, 0},
      {{70, 100}, -90, false, -one_way, 800},
      {{70, 200}, 90, true, 0, 0},
      {{70, 200}, 90, false, closed, 700},
  };
  CRoadMatcher matcher;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y << " heading " << c.heading);
    const auto match = matcher.FindNearestRoad(map.Database(), map.At(c.at.x, c.at.y), c.car,
                                               ToRadians(c.heading));
    ASSERT_EQ(match ? match->location.segment : 0, c.segment);
    if (!match) continue;
    EXPECT_EQ(match->location.distance, c.distance);
    // The match carries the road's own bearing in the driven direction, not the vehicle's heading,
    // so a heading of 119 still yields 90.
    EXPECT_NEAR(match->bearing, ToRadians(c.segment > 0 ? 90 : -90), 1e-9);
  }
}

// A car comes west to a junction and turns south-east; a fix beyond the junction may still carry
// the course from before the turn, on which the road straight on lies within reach.
TEST(RoadMatcher, PlacesNoVehicleWithin10MetresOfAJunctionFromAFixOffTheRoad) {
  MapSketch sketch;
  const int came = sketch.Road({{200, 0}, {0, 0}});
  const int ahead = sketch.Road({{0, 0}, {-200, 0}});
  const int turned = sketch.Road({{0, 0}, {60, 100}});
  const TestMap map(sketch);
  // What counts is the place on the road, not the fix itself. The fix at (6, 10) is almost 12 m
  // from the junction, but heading west its nearest point on the road come along is only 6 m from
  // it, so nothing is matched. With heading 149, the bearing of the road turned into, it lands
  // beyond 10 m on that road.
  const struct {
    Metres at;
    double heading;
    int segment;  // 0 for no match
  } cases[] = {
      // On the road turned into, with the course before the turn or its own.
      {{5.6, 9.4}, -90, 0},
      {{6, 10}, -90, 0},
      {{9, 15}, -90, 0},
      {{6, 10}, 149, turned},
      // Off the road ahead, beside its first 10 m or beyond them.
      {{-9, 20}, -90, 0},
      {{-9.9, -20}, -90, 0},
      {{-10.1, 20}, -90, ahead},
      {{-12, 25}, -90, ahead},
      {{-11, 0}, -90, ahead},
      // Off the road come along, short of the junction.
      {{9, 20}, -90, 0},
      {{11, 20}, -90, came},
  };
  CRoadMatcher matcher;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y << " heading " << c.heading);
    const auto match =
        matcher.FindNearestRoad(map.Database(), map.At(c.at.x, c.at.y), true, ToRadians(c.heading));
    EXPECT_EQ(match ? match->location.segment : 0, c.segment);
  }
}

TEST(RoadMatcher, TakesForACarTheRoadsOfItsRouteInTheDirectionOfTheRoute) {
  MapSketch sketch;
  const int one_way = sketch.Road({{0, 0}, {150, 0}}, {.travel = Travel::FORWARD});
  const int closed = sketch.Road({{0, 100}, {150, 100}}, {.travel = Travel::CLOSED});
  const TestMap map(sketch);
  // A walk against the one-way street and along the closed road, driven with a car's options.
  CRouteResult route;
  route.departure.at_node = route.arrival.at_node = true;
  // The sign gives the direction that the route permits: westward on the one-way street, eastward
  // on the closed road. The closed road stays barred westward, while the one-way street keeps its
  // ordinary direction as well.
  route.elements = {{.segment = -one_way}, {.segment = closed}};
  CRouteIndex index;
  index.Build(map.Database(), route);
  const struct {
    Metres at;
    double heading;
    int segment;  // 0 for no match
  } cases[] = {
      {{70, 0}, -90, -one_way},
      {{70, 0}, 90, one_way},
      {{70, 100}, 90, closed},
      {{70, 100}, -90, 0},
  };
  CRoadMatcher matcher;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y << " heading " << c.heading);
    const auto match = matcher.FindNearestRoad(map.Database(), map.At(c.at.x, c.at.y), true,
                                               ToRadians(c.heading), &index);
    EXPECT_EQ(match ? match->location.segment : 0, c.segment);
  }
}

TEST(RoadMatcher, PassesOverALineThatIsNoRoadAndAPieceWithoutLength) {
  MapSketch sketch;
  const int line = sketch.Road({{0, 0}, {100, 0}});
  const int road = sketch.Road({{-100, 20}, {200, 20}});
  const int stub = sketch.Road({{0, 200}, {10, 201}, {100, 200}});
  const TestMap map(sketch, {}, "Test.dtb");
  // Without this the line, 1 m from the vehicle, would win over the road 19 m away, and at x = 99
  // its end would lie within the 10 m kept free around junctions.
  DetachFromNetwork(*map.Database(), line);
  // The map builder drops repeated points, so the stub's first is repeated by hand.
  const CTileDirectory& tiles = map.Database()->GetTileDirectory();
  const FeatureAddress piece = tiles.Locate(ROAD_TILES, tiles.GetFirstPiece(stub));
  CPolylineTable tile;
  tile.Open(map.Database()->GetStore(), piece.table);
  auto& vertices = tile.GetGeometry().Data();
  // Steps to the first vertex belonging to the stub's piece. The loop has no other bound, so the
  // tile opened must be the one the piece was located in.
  int first = 0;
  while (tile.FeatureOf(first) != piece.index) ++first;
  // Overwrites the second vertex with the first, so that the first piece runs from (0, 200) to
  // itself and the next straight east to (100, 200). Heading north, only the piece without length
  // could fit.
  vertices.Set(first + 1, vertices.Get<uint16_t>(first));
  ASSERT_EQ(tile.ReadSegment(first).to, map.At(0, 200));
  tile.Close();

  CRoadMatcher matcher;
  // The end of such a line is no junction either.
  for (const double x : {50, 99}) {
    const auto match = matcher.FindNearestRoad(map.Database(), map.At(x, 1), false, PI / 2);
    ASSERT_TRUE(match) << x;
    EXPECT_EQ(match->location.segment, road);
    EXPECT_EQ(match->location.point, map.At(x, 20));
  }
  // Two equal points have the bearing of north.
  EXPECT_FALSE(matcher.FindNearestRoad(map.Database(), map.At(15, 200), false, 0));
}

class RouteIndex : public testing::Test {
 protected:
  // The second road leads from the end of the first back to its start, so a route can pass both
  // again and again. The tests call them 1 and 2, in the order drawn.
  static MapSketch Sketch() {
    MapSketch sketch;
    sketch.Road({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    sketch.Road({{300, 0}, {300, 200}, {0, 200}, {0, 0}});
    return sketch;
  }
  RoadLocation On(int segment, int metres) {
    return RoadAccessor(map.Database()).PositionAtDistance(segment, metres * 10);
  }
  // Both ends lie on road 1 in its drawn direction, so the list of segments should begin and end
  // with 1.
  void Build(int from_metres, std::initializer_list<int> segments, int to_metres) {
    CRouteResult route;
    route.departure.location = On(1, from_metres);
    route.arrival.location = On(1, to_metres);
    for (const int segment : segments) route.elements.Append({.segment = segment});
    index.Build(map.Database(), route);
  }
  // The vehicle is 3 m beside the street, so a result at y = 0 shows that the matched point lies
  // on the road.
  std::optional<Point> Match(double x, double heading = 90) {
    const auto match = CRouteMatcher(index).FindNearestRoutePiece(map.Database(), map.At(x, 3),
                                                                  ToRadians(heading));
    return match ? std::optional(match->location.point) : std::nullopt;
  }

  TestMap map{Sketch()};
  CRouteIndex index;
};

TEST_F(RouteIndex, ListsEveryPassOfARoadBetweenDepartureAndArrival) {
  // Elements 0, 2 and 4 are passes of road 1. The first starts at 150 m, so 149 m is only on the
  // later two; the last ends at 250 m, so 251 m is only on the earlier two.
  Build(150, {1, 2, 1, 2, 1}, 250);
  EXPECT_EQ(index.FindPositions(On(1, 149)), (CIntArray{2, 4}));
  EXPECT_EQ(index.FindPositions(On(1, 150)), (CIntArray{0, 2, 4}));
  EXPECT_EQ(index.FindPositions(On(1, 251)), (CIntArray{0, 2}));
  EXPECT_EQ(index.FindPositions(On(2, 10)), (CIntArray{1, 3}));
  EXPECT_TRUE(index.FindPositions(On(-2, 10)).IsEmpty());
}

TEST_F(RouteIndex, MeasuresItsEndsAlongTheShapeAsTheVehicleIs) {
  // A reversed departure or arrival counts from the segment's stored length, which differs from
  // the length of its shape.
  for (const int32_t error : {-20, 20}) {
    CRouteResult route;
    route.departure.location = On(-1, 150);
    route.arrival.location = On(-1, 250);
    // Only the stored distances shift, by 2 m, while the points stay. Taken at their word, +20
    // would narrow the route to 152 to 248 m and lose both ends, and -20 would widen it to 148 to
    // 252 m and let in 149 and 251.
    route.departure.location.distance += error;
    route.arrival.location.distance -= error;
    route.elements.Append({.segment = -1});
    index.Build(map.Database(), route);
    SCOPED_TRACE(error);
    EXPECT_EQ(index.FindPositions(On(-1, 150)), (CIntArray{0}));
    EXPECT_EQ(index.FindPositions(On(-1, 250)), (CIntArray{0}));
    EXPECT_TRUE(index.FindPositions(On(-1, 149)).IsEmpty());
    EXPECT_TRUE(index.FindPositions(On(-1, 251)).IsEmpty());
  }
}

TEST_F(RouteIndex, ARouteOfOneElementIsMatchedOnlyBetweenItsPoints) {
  Build(150, {1}, 250);
  EXPECT_TRUE(index.FindPositions(On(1, 149)).IsEmpty());
  EXPECT_TRUE(index.FindPositions(On(1, 251)).IsEmpty());
  EXPECT_EQ(Match(50), std::nullopt);
  // A vehicle 10 m outside either end is placed on that end, but one 100 m before the departure is
  // not matched.
  EXPECT_EQ(Match(140), map.At(150, 0));
  EXPECT_EQ(Match(220), map.At(220, 0));
  EXPECT_EQ(Match(220, -90), std::nullopt);
  EXPECT_EQ(Match(260), map.At(250, 0));
}

}  // namespace
}  // namespace tarnwick
