#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "engine/geometry/angles.h"
#include "engine/geometry/shape.h"
#include "engine/gps/nmea_parser.h"
#include "engine/guidance/guidance_engine.h"
#include "engine/guidance/route_simulator.h"
#include "engine/road_sheet/road_sheet_builder.h"
#include "mapdb/projection/map_projection.h"
#include "support/maps/open_document.h"
#include "support/nmea_line.h"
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

// What a receiver sends each second: many send no RMC, or leave its course empty as long as they
// have none, so that it is ignored.
enum class Sentences { RMC_AND_GGA, GGA, RMC_WITHOUT_COURSE_AND_GGA };

// How the receiver on the vehicle reports a lap.
struct Reception {
  friend void PrintTo(const Reception& reception, std::ostream* out) { *out << reception.name; }

  const char* name;
  int32_t scatter = 0;  // in map units, either way
  bool lost_midway = false;
  bool lost_before_arrival = false;  // where the vehicle then stands
  Sentences sentences = Sentences::RMC_AND_GGA;
};
constexpr Reception RECEPTIONS[] = {
    {"clear"},
    {"3 m of noise", 30},
    {"fix lost for 10 s midway", 0, true},
    {"fix lost for the 10 s before the arrival", 0, false, true},
    {"3 m of noise and the fix lost before the arrival", 30, false, true},
};

// What receivers send as the course of a vehicle that stands: nothing, the last one, or 0.
enum class StandingCourse { EMPTY, LAST, ZERO };
constexpr int STANDING_COURSES = 3;

constexpr uint32_t RECEIVER_PERIOD_MS = 1000;
constexpr int GAP_TICKS = 10'000 / TICK_MS;
constexpr int STANDING_TICKS = 10'000 / TICK_MS;

// Degrees and minutes to four decimals, as most receivers give them, and the hemisphere.
std::string NmeaAngle(double degrees, int degree_digits, char positive, char negative) {
  const double minutes = std::round(std::abs(degrees) * 60 * 10'000) / 10'000;
  const int whole = static_cast<int>(minutes / 60);
  char text[32];
  std::snprintf(text, sizeof text, "%0*d%07.4f,%c", degree_digits, whole, minutes - whole * 60,
                degrees < 0 ? negative : positive);
  return text;
}

// One second's RMC and GGA sentences of a receiver with a fix at the point, or without a fix.
std::string ReceiverSentences(const CMapProjection& projection, std::optional<Point> point,
                              const VehicleState& vehicle, StandingCourse standing,
                              Sentences sentences) {
  const std::string rmc_lost =
      sentences == Sentences::GGA ? std::string() : NmeaLine("GPRMC,,V,,,,,,,,,,N");
  if (!point) return rmc_lost + NmeaLine("GPGGA,,,,,,0,00,99.99,,,,,,");
  const GeoPoint degrees = projection.MapToDegrees(*point);
  const std::string position =
      NmeaAngle(degrees.latitude, 2, 'N', 'S') + ',' + NmeaAngle(degrees.longitude, 3, 'E', 'W');
  const double course = std::fmod(ToDegrees(vehicle.course) + 360, 360);
  char motion[32];
  if (sentences == Sentences::RMC_WITHOUT_COURSE_AND_GGA) {
    std::snprintf(motion, sizeof motion, "%.3f,", vehicle.speed / 5.14444444444);
  } else if (vehicle.speed > 0) {
    std::snprintf(motion, sizeof motion, "%.3f,%.2f", vehicle.speed / 5.14444444444, course);
  } else if (standing == StandingCourse::EMPTY) {
    std::snprintf(motion, sizeof motion, "0.000,");
  } else {
    std::snprintf(motion, sizeof motion, "0.000,%.2f",
                  standing == StandingCourse::LAST ? course : 0);
  }
  const std::string gga = NmeaLine("GPGGA,120000," + position + ",1,08,0.9,545.4,M,46.9,M,,");
  if (sentences == Sentences::GGA) return gga;
  return NmeaLine("GPRMC,120000,A," + position + ',' + motion + ",010120,,,A") + gga;
}

// The vehicle at every tick of one lap, from the departure to the arrival, and then standing there.
std::vector<VehicleState> Lap(const OpenDocument& document, const ObjectRef<CRouteResult>& route) {
  CRouteSimulator simulator;
  simulator.SetRoute(document->GetMapDatabase(), route);
  std::vector<VehicleState> ticks;
  for (uint32_t elapsed = 0;; elapsed = TICK_MS) {
    const VehicleState vehicle = simulator.Advance(elapsed);
    if (simulator.GetLap() > 0) break;
    ticks.push_back(vehicle);
  }
  ticks.insert(ticks.end(), STANDING_TICKS, {ticks.back().position, ticks.back().course, 0});
  return ticks;
}

// The lap as the navigation window sees it through a receiver that reports once a second: every
// fix is taken at two ticks.
Drive DriveAsAReceiverSendsIt(CGuidanceEngine& engine, const OpenDocument& document,
                              const std::vector<VehicleState>& ticks, const Reception& reception,
                              StandingCourse standing, std::mt19937& random) {
  CMapProjection projection;
  projection.Attach(*document->GetMapDatabase());
  const int arrival = static_cast<int>(ticks.size()) - STANDING_TICKS;
  const int gap_end = reception.lost_midway           ? arrival / 2 + GAP_TICKS / 2
                      : reception.lost_before_arrival ? arrival
                                                      : 0;
  std::uniform_int_distribution<int32_t> scatter(-reception.scatter, reception.scatter);
  NmeaParser parser;
  Drive drive;
  for (int tick = 0; tick < static_cast<int>(ticks.size()); ++tick) {
    if (tick * TICK_MS % RECEIVER_PERIOD_MS == 0) {
      std::optional<Point> point = ticks[tick].position + Point{scatter(random), scatter(random)};
      if (tick >= gap_end - GAP_TICKS && tick < gap_end) point.reset();
      for (const char byte :
           ReceiverSentences(projection, point, ticks[tick], standing, reception.sentences)) {
        parser.PutChar(static_cast<uint8_t>(byte));
      }
    }
    // As the GPS locator places the fix.
    const GpsFix& fix = parser.Fix();
    if (!fix.valid || !projection.GetBounds().Contains(fix.longitude, fix.latitude)) continue;
    const Point position = projection.DegreesToMap(fix.longitude, fix.latitude);
    const GuideFlags flags = engine.Update(position, fix.course, fix.moving).value_or(0);
    const bool followed = drive.on_route > 0;
    ++drive.fixes;
    if (flags & GUIDE_ON_ROUTE) ++drive.on_route;
    if (flags & NEW_ROUTE) ++(followed ? drive.later_routes : drive.new_routes);
  }
  return drive;
}

// The nearest that any road of the route comes to the point.
int32_t DistanceFromRoads(const ObjectRef<CMapDatabase>& map, const CRouteResult& route,
                          Point point) {
  int32_t nearest = INT32_MAX;
  for (const RouteElement& element : route.elements) {
    const CPairArray shape = RoadAccessor(map).GetSegmentPoints(element.segment);
    for (int i = 0; i + 1 < shape.Count(); ++i) {
      nearest =
          std::min(nearest, PointDistance(point, ProjectOntoPiece(point, shape[i], shape[i + 1])));
    }
  }
  return nearest;
}

// The vehicle comes north to a junction where its route turns east, goes straight on and stops
// 90 m after it, each way that receivers report it: it is given a new route unless the road it
// took is a one-way street that it drives the wrong way.
TEST(WrongTurns, AreRoutedAgainWhateverTheReceiverSends) {
  for (const bool one_way : {false, true}) {
    MapSketch sketch;
    sketch.Road({{0, 300}, {0, 0}});
    sketch.Road({{0, 0}, {300, 0}});
    const std::vector<Metres> astray = {{0, 0}, {0, -300}, {300, -300}, {300, 0}};
    if (one_way) {
      sketch.Road({astray.rbegin(), astray.rend()}, {.travel = Travel::FORWARD});
    } else {
      sketch.Road(astray);
    }
    const TestMap map(sketch);
    const OpenDocument document(map);
    document->SetArrival(document.OnRoad(map.At(200, 0)));
    const Point stop = map.At(0, -90);
    std::vector<VehicleState> ticks;
    for (double y = 250; y > -90; y -= 5) ticks.push_back({map.At(0, y), 0, 100});
    ticks.insert(ticks.end(), STANDING_TICKS, {stop, 0, 0});

    for (const Sentences sentences :
         {Sentences::RMC_AND_GGA, Sentences::GGA, Sentences::RMC_WITHOUT_COURSE_AND_GGA}) {
      for (const bool lost : {false, true}) {
        SCOPED_TRACE(testing::Message() << (one_way ? "one-way, " : "") << "sentences "
                                        << static_cast<int>(sentences) << (lost ? ", lost" : ""));
        CGuidanceEngine engine;
        engine.SetDocument(document.Get(), false);
        std::mt19937 random;
        const Drive drive = DriveAsAReceiverSendsIt(
            engine, document, ticks, {"", 0, false, lost, sentences}, StandingCourse::LAST, random);
        EXPECT_EQ(drive.new_routes, 1);
        const Point matched = engine.GetMatch().location.point;
        if (one_way) {
          EXPECT_EQ(drive.later_routes, 0);
          EXPECT_LE(PointDistance(matched, map.At(0, 0)), 300);
        } else {
          EXPECT_EQ(drive.later_routes, 1);
          EXPECT_LE(PointDistance(matched, stop), 50);
        }
      }
    }
  }
}

// A car route of north-bayreuth whose departure lies a unit short of a shape point, where the piece
// of the route before that point is a unit long and points north, 31 degrees off its road.
TEST(DemonstratedRoutes, SetOutAlongTheirRoadFromADepartureAUnitShortOfAShapePoint) {
  SKIP_WITHOUT_TEST_DATA();
  const TestMap map = TestMap::Real("north-bayreuth");
  const OpenDocument document(map);
  const ObjectRef<CRouteResult> route = document.PlanRoute({66431, 90069}, {55822, 88993});
  ASSERT_TRUE(route);
  ASSERT_EQ(route->departure.GetPoint(), (Point{65193, 90808}));
  // As the navigation window starts the demonstration.
  CurrentRouteSettings()->routeOptions.calculationKind = ROUTE_QUICKEST;
  CGuidanceEngine demonstration;
  demonstration.SetDocument(document.Get(), true);
  const Drive drive = DriveOneLap(demonstration, document, route);
  EXPECT_EQ(drive.new_routes + drive.later_routes, 0);
  EXPECT_GE(drive.on_route, drive.fixes * 0.98);
  EXPECT_EQ(document->GetRoute(), route);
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
  constexpr int32_t ASTRAY = 1000;  // from every road of the route
  std::uniform_int_distribution<int32_t> offset(-NEAR, NEAR);
  const auto click_near = [&](Point point) {
    return point + Point{offset(random), offset(random)};
  };

  Drive demonstrations;
  Drive real_drives;
  Drive receiver_drives;
  int wrong_ways = 0;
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

    // The same as a receiver reports it, at times without a fix. Each reception drives every
    // fifth car route, and the course that the receiver gives a vehicle at a standstill changes
    // with every round of them.
    const int car_route = planned / 2;
    const Reception& reception = RECEPTIONS[car_route % std::size(RECEPTIONS)];
    const auto standing =
        static_cast<StandingCourse>(car_route / std::size(RECEPTIONS) % STANDING_COURSES);
    const std::vector<VehicleState> ticks = Lap(document, route);
    {
      SCOPED_TRACE(testing::Message() << testing::PrintToString(reception) << ", standing course "
                                      << static_cast<int>(standing));
      CGuidanceEngine engine;
      engine.SetDocument(document.Get(), false);
      const Drive received =
          DriveAsAReceiverSendsIt(engine, document, ticks, reception, standing, random);
      EXPECT_LE(received.new_routes, 1);
      EXPECT_EQ(received.later_routes, 0);
      // A vehicle that was on its route is matched at its arrival while it stands there. (On a
      // route shorter than a junction, or than the loss of the fix, it may never be on it.)
      const GuidanceMatch& match = engine.GetMatch();
      if (received.on_route > 0) {
        EXPECT_EQ(match.state, MATCH_ON_ROUTE);
        EXPECT_LE(PointDistance(match.location.point, document->GetArrival().GetPoint()), 50);
      }
      receiver_drives += received;
    }

    // Guided to another arrival, every other lap is routed again, unless the route that it was
    // given runs where the lap ends.
    if (car_route % 2 == 1 || !document.PlanRoute(from, click_near(from))) continue;
    CGuidanceEngine engine;
    engine.SetDocument(document.Get(), false);
    const Drive astray =
        DriveAsAReceiverSendsIt(engine, document, ticks, RECEPTIONS[0], standing, random);
    if (astray.new_routes + astray.later_routes > 1) {
      ++wrong_ways;
    } else if (document->GetRoute()) {
      EXPECT_LE(DistanceFromRoads(document->GetMapDatabase(), *document->GetRoute(),
                                  ticks.back().position),
                ASTRAY);
    }
  }
  EXPECT_EQ(planned, routes);
  // Only fixes at junctions, where the next road cannot be told yet, may go unmatched.
  EXPECT_GE(demonstrations.on_route, demonstrations.fixes * 0.98);
  EXPECT_GE(real_drives.on_route, real_drives.fixes * 0.98);
  // As a receiver sends them, scattered fixes and those held through a loss may match nothing too.
  EXPECT_GE(receiver_drives.on_route, receiver_drives.fixes * 0.9);
  // About half of those driven so.
  EXPECT_GE(wrong_ways, routes / 16);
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
