#include "engine/guidance/route_simulation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/fake_clock.h"
#include "support/maps/open_document.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

class RouteSimulation : public testing::Test {
 protected:
  static MapSketch Sketch() {
    MapSketch sketch;
    sketch.Road({{0, 0}, {100, 0}, {200, 0}});
    sketch.Road({{200, 0}, {200, 400}}, {.road_class = 0});
    return sketch;
  }
  // 10 and 20 metres a second.
  RouteSimulation() { CurrentRouteSettings()->routeOptions.speeds = {36, 1, 1, 1, 1, 72}; }

  void Start(Point from, Point to) {
    simulation.Start(document->GetMapDatabase(), document.PlanRoute(from, to));
  }
  Point After(uint32_t milliseconds) {
    clock.Advance(milliseconds);
    EXPECT_TRUE(simulation.GetFix(state, fix));
    return fix.position;
  }

  FakeClock clock;
  TestMap map{Sketch()};
  OpenDocument document{map};
  CRouteSimulation simulation;
  GpsState state = GPS_STATE_OFF;
  NavFix fix;
};

TEST_F(RouteSimulation, DrivesAtEachRoadsSpeedAndStartsOver) {
  EXPECT_FALSE(simulation.GetFix(state, fix));
  EXPECT_EQ(state, GPS_STATE_PORT_OPEN);

  Start(map.At(50, 0), map.At(200, 300));
  EXPECT_EQ(After(9000), map.At(50, 0));
  EXPECT_EQ(After(1000), map.At(60, 0));
  EXPECT_EQ(fix.speed, 100);
  EXPECT_NEAR(fix.course, PI / 2, 1e-9);
  EXPECT_TRUE(fix.IsUsable());
  EXPECT_LE(PointDistance(map.At(LonLat{fix.longitude, fix.latitude}), fix.position), 1);

  simulation.ResetClock();
  EXPECT_EQ(After(60'000), map.At(60, 0));
  EXPECT_EQ(After(19'000), map.At(200, 100));
  EXPECT_EQ(fix.speed, 200);
  // A lap ends at the arrival, however much time is left, and the next starts at the departure.
  EXPECT_EQ(After(11'000), map.At(200, 300));
  EXPECT_EQ(After(0), map.At(200, 300));
  EXPECT_NEAR(fix.course, PI, 1e-9);
  EXPECT_EQ(simulation.GetLap(), 0);
  EXPECT_EQ(After(1000), map.At(60, 0));
  EXPECT_EQ(simulation.GetLap(), 1);
  EXPECT_EQ(After(100'000 * 30'000u + 1000), map.At(200, 300));

  CurrentRouteSettings()->routeOptions.vehicle = VEHICLE_PEDESTRIAN;
  After(0);
  EXPECT_EQ(fix.speed, 13);
}

TEST_F(RouteSimulation, SetsOutAlongTheRouteFromADepartureOrToAnArrivalOnAShapePoint) {
  const struct {
    Metres from;
    Metres to;
    double course;  // at the departure and at the arrival
  } cases[] = {{{100, 0}, {170, 0}, PI / 2},
               {{100, 0}, {30, 0}, -PI / 2},
               {{130, 0}, {100, 0}, -PI / 2},
               {{70, 0}, {100, 0}, PI / 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << " to " << c.to.x);
    Start(map.At(c.from.x, c.from.y), map.At(c.to.x, c.to.y));
    EXPECT_EQ(After(0), map.At(c.from.x, c.from.y));
    EXPECT_NEAR(fix.course, c.course, 1e-9);
    EXPECT_EQ(After(7000), map.At(c.to.x, c.to.y));
    EXPECT_NEAR(fix.course, c.course, 1e-9);
  }
}

// A departure or an arrival is rounded to the unit, so that it may lie a unit off a shape point,
// on a piece a unit long that points anywhere. The vehicle still faces along the road there.
TEST_F(RouteSimulation, FacesAlongTheRoadAtADepartureOrAnArrivalAUnitOffAShapePoint) {
  const ObjectRef<CRouteResult> planned = document.PlanRoute(map.At(50, 0), map.At(150, 0));
  ASSERT_EQ(planned->elements.Count(), 1);
  const Point shape_point = map.At(100, 0);
  const struct {
    bool departure;  // else the arrival
    Point offset;
  } cases[] = {{true, {0, 1}},  {true, {0, -1}},  {true, {-1, 1}}, {true, {-1, -1}},
               {false, {0, 1}}, {false, {0, -1}}, {false, {1, 1}}, {false, {1, -1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << (c.departure ? "departure " : "arrival ") << testing::PrintToString(c.offset));
    const ObjectRef<CRouteResult> route = MakeRef<CRouteResult>(*planned);
    (c.departure ? route->departure : route->arrival).location.point = shape_point + c.offset;
    simulation.Start(document->GetMapDatabase(), route);
    EXPECT_EQ(After(0), route->departure.GetPoint());
    EXPECT_NEAR(fix.course, PI / 2, 1e-9);
    EXPECT_EQ(After(60'000), route->arrival.GetPoint());
    EXPECT_NEAR(fix.course, PI / 2, 1e-9);
  }
}

TEST_F(RouteSimulation, StaysBetweenTwoPointsOfOneRoadEvenWhenTheyCoincide) {
  Start(map.At(130, 0), map.At(80, 0));
  After(0);
  EXPECT_EQ(After(4000), map.At(90, 0));
  EXPECT_EQ(After(2000), map.At(80, 0));
  EXPECT_EQ(After(1000), map.At(120, 0));

  // Facing along the road, as a vehicle that stands on it, also on a shape point that ends the
  // piece of the arrival and starts that of the departure.
  const struct {
    double x;
    int departure_piece;
    int arrival_piece;
  } cases[] = {{130, 0, 0}, {100, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    const ObjectRef<CRouteResult> route =
        MakeRef<CRouteResult>(*document.PlanRoute(map.At(c.x, 0), map.At(c.x, 0)));
    ASSERT_EQ(route->departure.GetPoint(), map.At(c.x, 0));
    route->departure.location.shape_index = c.departure_piece;
    route->arrival.location.shape_index = c.arrival_piece;
    simulation.Start(document->GetMapDatabase(), route);
    After(0);
    EXPECT_EQ(After(500), map.At(c.x, 0));
    EXPECT_NEAR(std::abs(fix.course), PI / 2, 1e-9);
  }
}

}  // namespace
}  // namespace tarnwick
