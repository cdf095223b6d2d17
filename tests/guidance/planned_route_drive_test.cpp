#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "engine/guidance/guidance_engine.h"
#include "engine/guidance/route_simulator.h"
#include "engine/road_sheet/road_sheet_builder.h"
#include "support/maps/open_document.h"
#include "support/printers.h"
#include "support/test_data.h"

namespace tarnwick {
namespace {

constexpr uint32_t TICK_MS = 500;
constexpr GuideFlags NEW_ROUTE = GUIDE_REROUTED | GUIDE_NO_PATH | GUIDE_OFF_ROAD;

std::string SheetText(const CRouteResult& route, const ObjectRef<CMapDatabase>& map,
                      const RouteOptions& options) {
  std::ostringstream text;
  for (const auto& step : CRoadSheetBuilder::Build(options, map, route, 0, -1)) {
    text << step->first_element << ' ' << step->element_count << ' ' << step->seconds << ' '
         << step->metres << ' ' << InstructionText(*step).CStr() << ' ' << step->road_name.CStr()
         << '\n';
  }
  return text.str();
}

struct Drive {
  int fixes = 0;
  int on_route = 0;  // matched on the route ahead
  int new_routes = 0;
  int later_routes = 0;  // after the first fix on the route

  Drive& operator+=(const Drive& other) {
    fixes += other.fixes;
    on_route += other.on_route;
    new_routes += other.new_routes;
    later_routes += other.later_routes;
    return *this;
  }
};

// One lap of the route, from its departure to its arrival, a fix every tick as the navigation
// window takes them; the first one on the departure itself.
Drive DriveOneLap(CGuidanceEngine& engine, const OpenDocument& document,
                  const ObjectRef<CRouteResult>& route) {
  CRouteSimulator simulator;
  simulator.SetRoute(document->GetMapDatabase(), route);
  Drive drive;
  for (uint32_t elapsed = 0;; elapsed = TICK_MS) {
    const VehicleState vehicle = simulator.Advance(elapsed);
    if (simulator.GetLap() > 0) break;
    const GuideFlags flags = engine.Update(vehicle.position, vehicle.course).value_or(0);
    const bool followed = drive.on_route > 0;
    ++drive.fixes;
    if (flags & GUIDE_ON_ROUTE) ++drive.on_route;
    if (flags & NEW_ROUTE) ++(followed ? drive.later_routes : drive.new_routes);
  }
  return drive;
}

// Routes between random clicks, as a user plans them, half of them on foot; 200 on the three maps.
// The arrival is clicked within a few kilometres of the departure, so that the drives stay short.
struct MapRoutes {
  friend void PrintTo(const MapRoutes& routes, std::ostream* out) { *out << routes.map; }

  const char* map;
  int routes;
};

class PlannedRoutes : public testing::TestWithParam<MapRoutes> {};

TEST_P(PlannedRoutes, AreDrivenAsPlannedByTheDemonstrationAndFollowedByARealDrive) {
  const std::string name = GetParam().map;
  if (name != "sample") SKIP_WITHOUT_TEST_DATA();
  const TestMap map = name == "sample" ? TestMap::Sample() : TestMap::Real(name);
  const OpenDocument document(map);
  const GeoBounds bounds = map.Projection().GetBounds();
  std::mt19937 random(7919);
  std::uniform_real_distribution<double> longitude(bounds.west, bounds.east);
  std::uniform_real_distribution<double> latitude(bounds.south, bounds.north);
  const auto click = [&] { return map.At(LonLat{longitude(random), latitude(random)}); };
  constexpr int32_t NEAR = 30'000;
  std::uniform_int_distribution<int32_t> offset(-NEAR, NEAR);
  const auto click_near = [&](Point point) {
    return point + Point{offset(random), offset(random)};
  };

  Drive demonstrations;
  Drive real_drives;
  const int routes = GetParam().routes;
  int planned = 0;
  for (int tries = 0; planned < routes && tries < 4 * routes; ++tries) {
    const bool on_foot = planned % 2 == 1;
    GetPreferences() = {};
    CurrentRouteSettings()->routeOptions.vehicle = on_foot ? VEHICLE_PEDESTRIAN : VEHICLE_CAR;
    document->SetPedestrian(on_foot);
    const RouteOptions options = CurrentRouteOptions();
    const Point from = click();
    const Point to = click_near(from);
    const ObjectRef<CRouteResult> route = document.PlanRoute(from, to);
    if (!route) continue;
    ++planned;
    SCOPED_TRACE(testing::Message()
                 << (on_foot ? "on foot" : "by car") << " from " << testing::PrintToString(from)
                 << " to " << testing::PrintToString(to));
    const NetworkPosition departure = document->GetDeparture();
    const std::string sheet = SheetText(*route, document->GetMapDatabase(), options);

    // As the navigation window starts the demonstration: by car, on the user's route.
    CurrentRouteSettings()->routeOptions.vehicle = VEHICLE_CAR;
    CurrentRouteSettings()->routeOptions.calculationKind = ROUTE_QUICKEST;
    document->SetPedestrian(false);
    CGuidanceEngine demonstration;
    demonstration.SetDocument(document.Get(), true);
    const Drive demonstrated = DriveOneLap(demonstration, document, route);
    demonstrations += demonstrated;
    EXPECT_EQ(demonstrated.new_routes + demonstrated.later_routes, 0);
    const ObjectRef<CRouteResult> after = document->GetRoute();
    EXPECT_EQ(after, route);
    EXPECT_EQ(document->GetDeparture(), departure);
    EXPECT_EQ(after ? SheetText(*after, document->GetMapDatabase(), options) : "", sheet);

    // A receiver's guidance calculates its own route at the first fix, and then follows it.
    if (on_foot) continue;
    CGuidanceEngine receiver;
    receiver.SetDocument(document.Get(), false);
    const Drive driven = DriveOneLap(receiver, document, route);
    real_drives += driven;
    EXPECT_LE(driven.new_routes, 1);
    EXPECT_EQ(driven.later_routes, 0);
  }
  EXPECT_EQ(planned, routes);
  // Only fixes at junctions, where the next road cannot be told yet, may go unmatched.
  EXPECT_GE(demonstrations.on_route, demonstrations.fixes * 0.98);
  EXPECT_GE(real_drives.on_route, real_drives.fixes * 0.98);
}

INSTANTIATE_TEST_SUITE_P(Guidance, PlannedRoutes,
                         testing::Values(MapRoutes{"sample", 40}, MapRoutes{"monaco", 80},
                                         MapRoutes{"north-bayreuth", 80}),
                         [](const auto& info) {
                           std::string name = info.param.map;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace tarnwick
