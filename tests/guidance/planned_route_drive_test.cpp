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
  // Where the routes asked for before the first fix on the route set out from, and where the
  // vehicle was when the receiver made their fix.
  struct Request {
    RoadLocation from;
    Point vehicle;
    bool found = false;  // else there was no path from there
  };
  std::vector<Request> first_requests;

  Drive& operator+=(const Drive& other) {
    fixes += other.fixes;
    on_route += other.on_route;
    new_routes += other.new_routes;
    later_routes += other.later_routes;
    return *this;
  }

  // Where the first route asked for after a loss of the fix, before the vehicle was seen on its
  // route again, set out from, and where the vehicle was when the receiver made its fix.
  std::optional<RoadLocation> route_after_loss_from;
  Point vehicle_at_route_after_loss;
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
// have none, so that the RMC of a moving vehicle is ignored.
enum class Sentences { RMC_AND_GGA, GGA, RMC_WITHOUT_COURSE_AND_GGA };

// How a receiver goes through a time without a fix: it reports none, in RMC and GGA or in GGA
// alone, or falls silent, as over a cable or a radio link that drops out.
enum class Loss { NONE, NO_FIX, NO_FIX_IN_GGA_ONLY, SILENCE };

// How the receiver on the vehicle reports a lap.
struct Reception {
  friend void PrintTo(const Reception& reception, std::ostream* out) {
    static const char* const LOSSES[] = {"", "no fix", "only GGA without a fix", "silent"};
    *out << (reception.scatter > 0 ? "3 m of noise" : "clear");
    if (reception.loss == Loss::NONE) return;
    *out << ", " << LOSSES[static_cast<int>(reception.loss)] << " for " << reception.loss_seconds
         << " s " << (reception.before_arrival ? "before the arrival" : "midway");
  }

  int32_t scatter = 0;  // in map units, either way
  Loss loss = Loss::NONE;
  int loss_seconds = 0;
  bool before_arrival = false;  // where the vehicle then stands; else midway
  Sentences sentences = Sentences::RMC_AND_GGA;
};

// Every reception that a car route is driven with, each clear and with 3 m of noise.
std::vector<Reception> Receptions() {
  std::vector<Reception> receptions;
  for (const int32_t scatter : {0, 30}) {
    receptions.push_back({scatter});
    for (const bool before_arrival : {false, true}) {
      receptions.push_back({scatter, Loss::NO_FIX, 10, before_arrival});
      receptions.push_back({scatter, Loss::NO_FIX_IN_GGA_ONLY, 10, before_arrival});
      for (const int seconds : {3, 5, 8, 10}) {
        receptions.push_back({scatter, Loss::SILENCE, seconds, before_arrival});
      }
    }
  }
  return receptions;
}

// What receivers send as the course of a vehicle that stands: nothing, the last one, or 0.
enum class StandingCourse { EMPTY, LAST, ZERO };
constexpr int STANDING_COURSES = 3;

constexpr uint32_t RECEIVER_PERIOD_MS = 1000;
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

// A receiver's sentences of one second, in the order in which it sends them.
struct ReceiverSecond {
  int second = 0;              // of the lap; the receiver's clock says noon plus that
  std::optional<Point> point;  // none without a fix
  Loss loss = Loss::NONE;
  Sentences sentences = Sentences::RMC_AND_GGA;
  StandingCourse standing = StandingCourse::EMPTY;
  bool gga_first = false;
};

std::vector<std::string> ReceiverSentences(const CMapProjection& projection,
                                           const VehicleState& vehicle, const ReceiverSecond& r) {
  char time[32];
  std::snprintf(time, sizeof time, "%02d%02d%02d.00", 12 + r.second / 3600, r.second / 60 % 60,
                r.second % 60);
  if (!r.point) {
    if (r.loss == Loss::SILENCE) return {};
    const std::string gga = NmeaLine("GPGGA," + std::string(time) + ",,,,,0,00,99.99,,,,,,");
    if (r.loss == Loss::NO_FIX_IN_GGA_ONLY || r.sentences == Sentences::GGA) return {gga};
    const std::string rmc = NmeaLine("GPRMC," + std::string(time) + ",V,,,,,,,,,,N");
    return r.gga_first ? std::vector{gga, rmc} : std::vector{rmc, gga};
  }
  const GeoPoint degrees = projection.MapToDegrees(*r.point);
  const std::string position =
      NmeaAngle(degrees.latitude, 2, 'N', 'S') + ',' + NmeaAngle(degrees.longitude, 3, 'E', 'W');
  const double course = std::fmod(ToDegrees(vehicle.course) + 360, 360);
  char motion[32];
  if (r.sentences == Sentences::RMC_WITHOUT_COURSE_AND_GGA) {
    std::snprintf(motion, sizeof motion, "%.3f,", vehicle.speed / 5.14444444444);
  } else if (vehicle.speed > 0) {
    std::snprintf(motion, sizeof motion, "%.3f,%.2f", vehicle.speed / 5.14444444444, course);
  } else if (r.standing == StandingCourse::EMPTY) {
    std::snprintf(motion, sizeof motion, "0.000,");
  } else {
    std::snprintf(motion, sizeof motion, "0.000,%.2f",
                  r.standing == StandingCourse::LAST ? course : 0);
  }
  const std::string gga =
      NmeaLine("GPGGA," + std::string(time) + ',' + position + ",1,08,0.9,545.4,M,46.9,M,,");
  if (r.sentences == Sentences::GGA) return {gga};
  const std::string rmc =
      NmeaLine("GPRMC," + std::string(time) + ",A," + position + ',' + motion + ",010120,,,A");
  return r.gga_first ? std::vector{gga, rmc} : std::vector{rmc, gga};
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

// The lap as the navigation window sees it through a receiver that reports once a second. Its
// sentences of a second take about half of it on the line, so that the first tick of the second
// sees only the first of them, and the second tick all.
Drive DriveAsAReceiverSendsIt(CGuidanceEngine& engine, const OpenDocument& document,
                              const std::vector<VehicleState>& ticks, const Reception& reception,
                              StandingCourse standing, bool gga_first, std::mt19937& random) {
  CMapProjection projection;
  projection.Attach(*document->GetMapDatabase());
  constexpr int TICKS_A_SECOND = RECEIVER_PERIOD_MS / TICK_MS;
  const int arrival = static_cast<int>(ticks.size()) - STANDING_TICKS;
  const int loss_end = reception.loss == Loss::NONE ? 0
                       : reception.before_arrival
                           ? arrival
                           : (arrival + reception.loss_seconds * TICKS_A_SECOND) / 2;
  const int loss_start = loss_end - reception.loss_seconds * TICKS_A_SECOND;
  std::uniform_int_distribution<int32_t> scatter(-reception.scatter, reception.scatter);
  NmeaParser parser;
  Drive drive;
  // The first second after the loss, whose fix is not the one held through it, and whether the
  // vehicle has been seen on its route since.
  const int regained = (loss_end + TICKS_A_SECOND - 1) / TICKS_A_SECOND * TICKS_A_SECOND;
  bool back_on_route = false;
  std::vector<std::string> due;
  // Where the vehicle was when the receiver made the fix that is held: the fix may be half a
  // second old, or held through a loss, and the vehicle has driven on meanwhile.
  Point at_fix;
  for (int tick = 0; tick < static_cast<int>(ticks.size()); ++tick) {
    if (tick % TICKS_A_SECOND == 0) {
      ReceiverSecond second = {tick / TICKS_A_SECOND, std::nullopt, reception.loss,
                               reception.sentences,   standing,     gga_first};
      if (tick < loss_start || tick >= loss_end) {
        second.point = ticks[tick].position + Point{scatter(random), scatter(random)};
        at_fix = ticks[tick].position;
      }
      due = ReceiverSentences(projection, ticks[tick], second);
    }
    // The receiver was on before the navigation began, so that its first tick has a whole second.
    const size_t sent =
        tick > 0 && tick % TICKS_A_SECOND == 0 ? std::min<size_t>(1, due.size()) : due.size();
    for (const std::string& line : std::span(due).first(sent)) {
      for (const char byte : line) parser.PutChar(static_cast<uint8_t>(byte));
    }
    due.erase(due.begin(), due.begin() + static_cast<std::ptrdiff_t>(sent));
    // As the GPS locator places the fix.
    const GpsFix& fix = parser.Fix();
    if (!fix.valid || !projection.GetBounds().Contains(fix.longitude, fix.latitude)) continue;
    const Point position = projection.DegreesToMap(fix.longitude, fix.latitude);
    const GuideFlags flags = engine.Update(position, fix.course, fix.moving).value_or(0);
    const bool followed = drive.on_route > 0;
    ++drive.fixes;
    if (flags & GUIDE_ON_ROUTE) ++drive.on_route;
    if (flags & NEW_ROUTE) ++(followed ? drive.later_routes : drive.new_routes);
    if ((flags & NEW_ROUTE) && !followed) {
      drive.first_requests.push_back(
          {engine.GetMatch().location, at_fix, (flags & GUIDE_REROUTED) != 0});
    }
    if (reception.loss != Loss::NONE && tick >= regained && !back_on_route) {
      if ((flags & NEW_ROUTE) && followed && !drive.route_after_loss_from) {
        drive.route_after_loss_from = engine.GetMatch().location;
        drive.vehicle_at_route_after_loss = at_fix;
      }
      back_on_route = (flags & GUIDE_ON_ROUTE) && !(flags & NEW_ROUTE);
    }
  }
  return drive;
}

// Whether a route set out from a road other than the one that the vehicle was on, which the
// scatter of its fix brought nearer than its own: the road matcher takes the nearest road within
// the heading.
bool FromANeighbouringRoad(const ObjectRef<CMapDatabase>& map, const CRouteResult& driven,
                           const std::optional<RoadLocation>& from, Point vehicle,
                           int32_t scatter) {
  if (!from || scatter == 0) return false;
  // The fix lies within the scatter of the vehicle, and the road taken nearer to the fix.
  const double within = 2 * std::sqrt(2.0) * scatter + 2;
  if (PointDistance(vehicle, from->point) > within) return false;
  for (const RouteElement& element : driven.elements) {
    if (std::abs(element.segment) != std::abs(from->segment)) continue;
    const CPairArray shape = RoadAccessor(map).GetSegmentPoints(element.segment);
    for (int i = 0; i + 1 < shape.Count(); ++i) {
      if (PointDistance(vehicle, ProjectOntoPiece(vehicle, shape[i], shape[i + 1])) <= 2) {
        return false;
      }
    }
  }
  return true;
}

// Whether the first route set out from a neighbouring road: the vehicle is then routed again once
// it is 40 m from its last match.
bool SetOutFromANeighbouringRoad(const ObjectRef<CMapDatabase>& map, const CRouteResult& driven,
                                 const Drive& drive, int32_t scatter) {
  const auto found = std::ranges::find_if(drive.first_requests, &Drive::Request::found);
  return found != drive.first_requests.end() &&
         FromANeighbouringRoad(map, driven, found->from, found->vehicle, scatter);
}

// The requests that found no path from a neighbouring road, one that no car can leave or reach:
// the next fix asks again, until one lies nearer to the vehicle's own road.
int NoPathsFromNeighbouringRoads(const ObjectRef<CMapDatabase>& map, const CRouteResult& driven,
                                 const Drive& drive, int32_t scatter) {
  return static_cast<int>(std::ranges::count_if(drive.first_requests, [&](const auto& request) {
    return !request.found &&
           FromANeighbouringRoad(map, driven, request.from, request.vehicle, scatter);
  }));
}

// Whether a route asked for after a loss, before the vehicle was seen on its route again, set out
// from a neighbouring road. The vehicle's last match then lies behind it by all that it drove
// meanwhile, so that, as at the first fix, nothing holds it to its route: the road matcher takes
// the neighbouring road, and the vehicle, 40 m or more from its last match, is routed from there,
// and routed again once it is 40 m from that.
bool RoutedAfterALossFromANeighbouringRoad(const ObjectRef<CMapDatabase>& map,
                                           const CRouteResult& driven, const Drive& drive,
                                           int32_t scatter) {
  return FromANeighbouringRoad(map, driven, drive.route_after_loss_from,
                               drive.vehicle_at_route_after_loss, scatter);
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
      for (const Loss loss : {Loss::NONE, Loss::NO_FIX, Loss::SILENCE}) {
        for (const bool gga_first : {false, true}) {
          const Reception reception = {0, loss, 10, true, sentences};
          SCOPED_TRACE(testing::Message()
                       << (one_way ? "one-way, " : "") << "sentences "
                       << static_cast<int>(sentences) << ", " << testing::PrintToString(reception)
                       << (gga_first ? ", GGA first" : ""));
          CGuidanceEngine engine;
          engine.SetDocument(document.Get(), false);
          std::mt19937 random;
          const Drive drive = DriveAsAReceiverSendsIt(engine, document, ticks, reception,
                                                      StandingCourse::LAST, gga_first, random);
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
}

// The route runs east along a road, round a block and east again along a road that crosses the
// first at a small angle without a junction, as over a bridge. Fixes near the crossing lie nearer
// to the other road: on the way out to the later one, on the way back to the earlier one. The car
// is matched on the road that it drives at each of them, and never given a new route.
TEST(GuidedRoutes, FollowTheRoadDrivenWhereARoadOfTheRouteCrossesIt) {
  MapSketch sketch;
  const int under = sketch.Road({{0, 0}, {400, 0}});
  sketch.Road({{400, 0}, {400, 200}});
  sketch.Road({{400, 200}, {-100, 200}});
  sketch.Road({{-100, 200}, {-100, -30}});
  const int over = sketch.Road({{-100, -30}, {380, 30}});
  const TestMap map(sketch);
  const OpenDocument document(map);
  document->SetArrival(document.OnRoad(map.At(370, 28.75)));
  const auto over_y = [](double x) { return -30 + 60 * (x + 100) / 480; };
  struct Fix {
    Point position;
    double heading;
    int segment;  // that the car drives, where the other road is nearer; else 0
  };
  std::vector<Fix> fixes;
  const auto drive = [&](Metres from, Metres to, int segment, const auto& at) {
    const double heading = Bearing(map.At(from.x, from.y), map.At(to.x, to.y));
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    for (double done = 0; done < length; done += 5) {
      const double t = done / length;
      fixes.push_back(
          {at(from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)), heading, segment});
    }
  };
  const auto on_road = [&](double x, double y) { return map.At(x, y); };
  // From x 40 to 240 the later road is within 12 m of the earlier one, from -60 to 340 within 30.
  drive({10, 0}, {40, 0}, 0, on_road);
  drive({40, 0}, {240, 0}, under, [&](double x, double) { return map.At(x, 0.6 * over_y(x)); });
  drive({240, 0}, {400, 0}, 0, on_road);
  drive({400, 0}, {400, 200}, 0, on_road);
  drive({400, 200}, {-100, 200}, 0, on_road);
  drive({-100, 200}, {-100, -30}, 0, on_road);
  drive({-100, -30}, {-60, over_y(-60)}, 0, on_road);
  drive({-60, over_y(-60)}, {340, over_y(340)}, over,
        [&](double x, double) { return map.At(x, 0.4 * over_y(x)); });
  drive({340, over_y(340)}, {370, 28.75}, 0, on_road);

  CGuidanceEngine engine;
  engine.SetDocument(document.Get(), false);
  int new_routes = 0;
  for (size_t i = 0; i < fixes.size(); ++i) {
    const Fix& fix = fixes[i];
    SCOPED_TRACE(testing::Message()
                 << "fix " << i << " at " << testing::PrintToString(fix.position));
    const GuideFlags flags = engine.Update(fix.position, fix.heading).value_or(0);
    if (flags & NEW_ROUTE) ++new_routes;
    EXPECT_LE(new_routes, 1);
    if (fix.segment != 0) {
      EXPECT_EQ(engine.GetMatch().location.segment, fix.segment);
    }
  }
  EXPECT_EQ(new_routes, 1);
  EXPECT_LE(PointDistance(engine.GetMatch().location.point, document->GetArrival().GetPoint()), 50);
}

// A road may cross the route's road at a small angle with no junction, over a bridge or beneath
// it. A car that comes to the crossing after a gap in its fixes, far from its last match, is on
// both roads but for the rounding and scatter of its fix, and keeps its route; one that turns off
// onto a road that forks there at the same angle is routed again.
TEST(GuidedRoutes, KeepTheirRoadWhereAnotherCrossesItWithoutAJunctionAfterAGap) {
  for (const double degrees : {3.0, 10.0, 17.0, 25.0}) {
    for (const bool crossing_first : {false, true}) {
      for (const bool forks : {false, true}) {
        const double angle = ToRadians(degrees);
        const Metres crossing = {300, 0};
        const auto on_other = [&](double along) {
          return Metres{crossing.x + along * std::cos(angle), along * std::sin(angle)};
        };
        // Where a road that forks turns away, so that a car on it leaves the route behind.
        const Metres bend = {on_other(100).x, on_other(100).y + 300};
        MapSketch sketch;
        const auto add_other = [&] {
          return forks ? sketch.Road({crossing, on_other(100), bend})
                       : sketch.Road({on_other(-200), on_other(200)});
        };
        const int other_first = crossing_first ? add_other() : -1;
        const int route_road =
            forks ? sketch.Road({{0, 0}, crossing}) : sketch.Road({{0, 0}, {600, 0}});
        if (forks) {
          sketch.Road({crossing, {600, 0}});
          sketch.Road({bend, {600, 300}, {600, 0}});
        }
        const int other = other_first >= 0 ? other_first : add_other();
        const TestMap map(sketch);
        const OpenDocument document(map);
        document->SetArrival(document.OnRoad(map.At(550, 0)));
        const double heading = Bearing(map.At(0, 0), map.At(600, 0));
        for (const bool gap : {false, true}) {
          // Across the route's road, where the crossing road lies nearer for all but the first.
          for (const double beside : {0.0, 0.1, 1.0, 2.5, -2.5}) {
            SCOPED_TRACE(testing::Message()
                         << degrees << " degrees, "
                         << (crossing_first ? "the other road stored first, " : "")
                         << (forks ? "a fork taken" : "a crossing driven over")
                         << (gap ? ", after a gap" : "") << ", " << beside << " m beside");
            CGuidanceEngine engine;
            engine.SetDocument(document.Get(), false);
            int new_routes = 0;
            const auto update = [&](Point position, double course) {
              const GuideFlags flags = engine.Update(position, course).value_or(0);
              if (flags & NEW_ROUTE) ++new_routes;
            };
            for (double x = 10; x <= 240 || (!gap && x < crossing.x); x += 5) {
              update(map.At(x, 0), heading);
            }
            update(map.At(crossing.x, beside), heading);
            if (forks) {
              const double fork = Bearing(map.At(0, 0), map.At(on_other(100).x, on_other(100).y));
              for (double along = 5; along < 100; along += 5) {
                update(map.At(on_other(along).x, on_other(along).y), fork);
              }
              const double away = Bearing(map.At(0, 0), map.At(0, 300));
              for (double y = 0; y < 290; y += 5) {
                update(map.At(on_other(100).x, on_other(100).y + y), away);
              }
              EXPECT_EQ(new_routes, 2);
              EXPECT_EQ(std::abs(engine.GetMatch().location.segment), map.Segment(other));
              continue;
            }
            EXPECT_EQ(new_routes, 1);
            for (double x = crossing.x + 5; x <= 550; x += 5) update(map.At(x, 0), heading);
            EXPECT_EQ(new_routes, 1);
            EXPECT_EQ(std::abs(engine.GetMatch().location.segment), map.Segment(route_road));
            EXPECT_LE(
                PointDistance(engine.GetMatch().location.point, document->GetArrival().GetPoint()),
                50);
          }
        }
      }
    }
  }
}

// A car that comes back after a gap in its fixes on a road that it turned onto at a junction, which
// runs beside its route but farther from the fix than rounding and scatter explain, or on its
// route's road driven back the way it came, has left its route and is routed again at once.
TEST(GuidedRoutes, AreRoutedAgainAtOnceAfterAGapWhereTheyLeftTheirRoute) {
  struct Case {
    const char* name;
    double beside;  // how far the road turned onto runs from the route, or 0 for a U-turn
  };
  for (const Case& c : {Case{"a road 3.5 m beside", 3.5}, Case{"a road 6 m beside", 6},
                        Case{"a road 20 m beside", 20}, Case{"a U-turn", 0}}) {
    SCOPED_TRACE(c.name);
    MapSketch sketch;
    sketch.Road({{0, 0}, {200, 0}});
    sketch.Road({{200, 0}, {600, 0}});
    const int left = c.beside > 0
                         ? sketch.Road({{200, 0}, {220, c.beside}, {480, c.beside}, {480, 300}})
                         : sketch.Road({{0, 0}, {0, -300}, {600, -300}, {600, 0}});
    if (c.beside > 0) sketch.Road({{480, 300}, {700, 300}, {700, 0}, {600, 0}});
    const TestMap map(sketch);
    const OpenDocument document(map);
    document->SetArrival(document.OnRoad(map.At(550, 0)));
    CGuidanceEngine engine;
    engine.SetDocument(document.Get(), false);
    const double heading = Bearing(map.At(0, 0), map.At(600, 0));
    for (double x = 10; x <= 150; x += 5) engine.Update(map.At(x, 0), heading);
    // The first fix after the gap.
    const GuideFlags flags =
        c.beside > 0
            ? engine.Update(map.At(250, c.beside), heading).value_or(0)
            : engine.Update(map.At(250, 0.5), Bearing(map.At(600, 0), map.At(0, 0))).value_or(0);
    EXPECT_TRUE(flags & GUIDE_REROUTED);
    if (c.beside > 0) {
      EXPECT_EQ(std::abs(engine.GetMatch().location.segment), map.Segment(left));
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

// A car route of andorra that sets out 7 m beyond its arrival, on the arrival's road, and drives
// away from it round a road that ends at its own start: the route's first and last elements are
// that road.
TEST(RealDrives, FollowARoundTripThatSetsOutJustBeyondItsArrival) {
  SKIP_WITHOUT_TEST_DATA();
  const TestMap map = TestMap::Real("andorra");
  const OpenDocument document(map);
  GetPreferences() = {};
  CurrentRouteSettings()->routeOptions.vehicle = VEHICLE_CAR;
  const ObjectRef<CRouteResult> route = document.PlanRoute({270256, 159719}, {258219, 149740});
  ASSERT_TRUE(route);
  ASSERT_EQ(route->elements[0].segment, route->elements[route->elements.Count() - 1].segment);
  ASSERT_LT(PointDistance(route->departure.GetPoint(), route->arrival.GetPoint()), 100);
  CGuidanceEngine receiver;
  receiver.SetDocument(document.Get(), false);
  const Drive drive = DriveOneLap(receiver, document, route);
  EXPECT_EQ(drive.new_routes, 1);
  EXPECT_EQ(drive.later_routes, 0);
  EXPECT_GE(drive.on_route, drive.fixes * 0.98);
  EXPECT_EQ(document->GetRoute()->elements.Count(), route->elements.Count());
}

// Drives the monaco car route between the clicks with every reception, in either order of
// sentences: from the first fix to the arrival without a new route. As in the drives between
// random clicks, scatter may set the first route out from a neighbouring road, which is left again
// 40 m on.
void DriveMonacoWithEveryReception(Point from, Point to, std::mt19937& random) {
  const TestMap map = TestMap::Real("monaco");
  const OpenDocument document(map);
  const ObjectRef<CRouteResult> route = document.PlanRoute(from, to);
  ASSERT_TRUE(route);
  const std::vector<VehicleState> ticks = Lap(document, route);
  for (const Reception& reception : Receptions()) {
    for (const bool gga_first : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << testing::PrintToString(reception) << (gga_first ? ", GGA first" : ""));
      CGuidanceEngine engine;
      engine.SetDocument(document.Get(), false);
      const Drive drive = DriveAsAReceiverSendsIt(engine, document, ticks, reception,
                                                  StandingCourse::EMPTY, gga_first, random);
      const bool neighbour =
          SetOutFromANeighbouringRoad(document->GetMapDatabase(), *route, drive, reception.scatter);
      EXPECT_EQ(drive.new_routes, 1);
      EXPECT_LE(drive.later_routes, neighbour ? 1 : 0);
      EXPECT_LE(PointDistance(engine.GetMatch().location.point, document->GetArrival().GetPoint()),
                50);
    }
  }
}

// A car route of monaco that drives under a bridge, turns back and later crosses the bridge
// along its route: the bridge's road is a unit nearer to some fixes below it than the road being
// driven.
TEST(GuidedRoutes, StayOnTheirRoadWhereALaterRoadOfTheRouteCrossesIt) {
  SKIP_WITHOUT_TEST_DATA();
  std::mt19937 random(8);
  DriveMonacoWithEveryReception({13905, 35481}, {4986, 52234}, random);
}

// Of the drive through a hairpin below; the sanitized build sets out from fewer places.
#ifdef TARNWICK_SANITIZED
constexpr int HAIRPIN_DEPARTURES = 2;
#else
constexpr int HAIRPIN_DEPARTURES = 5;
#endif

// A road runs east, turns back in a hairpin and runs west again; the next road of the route, one
// way, leaves its end in a loop and comes back east beside it, past the hairpin's end, with no
// junction: as in monaco. A receiver that sends GGA before RMC shows the car in the bend with the
// course of a second ago, which fits the next road better than the bend, and after a silence its
// first fix has no motion at all. The car is followed round the bend and along the road back, and
// routed once: in hairpins of two sizes, with the next road nearer or farther, slowly and fast, set
// out from places a few metres apart so that the fixes fall at every stage of the bend.
TEST(GuidedRoutes, FollowAHairpinBesideWhichTheNextRoadOfTheRouteRuns) {
  const std::vector<Metres> hairpin = {{-150, 40}, {-54, 24}, {-9, 1},   {0, 0},
                                       {8, 2},     {11, 7.5}, {9, 12.5}, {0, 20},
                                       {-25, 28},  {-80, 53}, {-106, 60}};
  const std::vector<Metres> next = {{-106, 60}, {-109, 66}, {-108, 72}, {-103, 76},
                                    {-97, 74},  {-87, 67},  {-78, 59},  {-50, 46},
                                    {5, 25},    {25, 10},   {55, -9},   {150, -9}};
  std::vector<Reception> receptions;
  for (const int32_t scatter : {0, 30}) {
    receptions.push_back({scatter});
    receptions.push_back({scatter, Loss::NO_FIX, 10});
    for (const int seconds : {3, 5}) receptions.push_back({scatter, Loss::SILENCE, seconds});
  }
  for (const int road_class : {8, 1}) {
    for (const double scale : {1.0, 1.25}) {
      for (const double shift : {-1.5, 1.5}) {
        const auto scaled = [&](const std::vector<Metres>& points, double y) {
          std::vector<Metres> result;
          for (const Metres& point : points) {
            result.push_back({point.x * scale, point.y * scale + y});
          }
          return result;
        };
        std::vector<Metres> next_road = scaled(next, shift);
        next_road.front() = scaled(hairpin, 0).back();  // where the two meet
        MapSketch sketch;
        sketch.Road({{-400, 40 * scale}, {-150 * scale, 40 * scale}}, {.road_class = road_class});
        sketch.Road(scaled(hairpin, 0), {.road_class = road_class});
        sketch.Road(next_road, {.road_class = road_class, .travel = Travel::FORWARD});
        const TestMap map(sketch);
        const OpenDocument document(map);
        std::mt19937 random(3);
        for (int place = 0; place < HAIRPIN_DEPARTURES; ++place) {
          const double departure = -300 + 2 * place;
          const ObjectRef<CRouteResult> route = document.PlanRoute(
              map.At(departure, 40 * scale), map.At(120 * scale, -9 * scale + shift));
          ASSERT_TRUE(route);
          ASSERT_EQ(route->elements.Count(), 3);
          const std::vector<VehicleState> ticks = Lap(document, route);
          for (const Reception& reception : receptions) {
            for (const bool gga_first : {false, true}) {
              SCOPED_TRACE(testing::Message()
                           << "class " << road_class << ", scale " << scale
                           << ", next road shifted " << shift << " m, from " << departure << ", "
                           << testing::PrintToString(reception)
                           << (gga_first ? ", GGA first" : ""));
              CGuidanceEngine engine;
              engine.SetDocument(document.Get(), false);
              const Drive drive = DriveAsAReceiverSendsIt(engine, document, ticks, reception,
                                                          StandingCourse::EMPTY, gga_first, random);
              EXPECT_EQ(drive.new_routes, 1);
              EXPECT_EQ(drive.later_routes, 0);
              EXPECT_LE(PointDistance(engine.GetMatch().location.point,
                                      document->GetArrival().GetPoint()),
                        50);
            }
          }
        }
      }
    }
  }
}

// The monaco route whose hairpin the sketch above follows.
TEST(GuidedRoutes, FollowTheHairpinOfMonacoBesideWhichTheNextRoadOfTheRouteRuns) {
  SKIP_WITHOUT_TEST_DATA();
  std::mt19937 random(25);
  DriveMonacoWithEveryReception({10774, 38127}, {27424, 52955}, random);
}

// A car that stands where navigation begins, its receiver having told no course yet: its course
// is 0, north, which another road nearby fits, one that no car leaves, over a bridge across the
// road on which the car stands or beside it. Its first route sets out from the road on which it
// stands.
TEST(GuidedRoutes, SetOutFromTheRoadOnWhichTheCarStandsBeforeItHasACourse) {
  struct Island {
    Metres from;  // from where the car stands
    Metres to;
  };
  const Island islands[] = {{{20, -300}, {20, 300}},
                            {{-20, 300}, {-20, -300}},
                            {{12, -300}, {25, 300}},
                            {{-28, -300}, {-28, 300}},
                            {{15, -300}, {15, -25}}};
  for (const Island& island : islands) {
    for (const double stands : {120.0, 150.0, 180.0}) {
      MapSketch sketch;
      const int street = sketch.Road({{0, 0}, {400, 0}});
      sketch.Road({{stands + island.from.x, island.from.y}, {stands + island.to.x, island.to.y}});
      const TestMap map(sketch);
      const OpenDocument document(map);
      document->SetArrival(document.OnRoad(map.At(380, 0)));
      const std::vector<VehicleState> ticks(STANDING_TICKS, {map.At(stands, 0), 0, 0});
      std::mt19937 random(5);
      for (const int32_t scatter : {0, 30}) {
        for (const StandingCourse standing :
             {StandingCourse::EMPTY, StandingCourse::LAST, StandingCourse::ZERO}) {
          for (const bool gga_first : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "island from " << island.from.x << ", " << island.from.y
                         << ", standing at " << stands << " m, scatter " << scatter
                         << ", standing course " << static_cast<int>(standing)
                         << (gga_first ? ", GGA first" : ""));
            CGuidanceEngine engine;
            engine.SetDocument(document.Get(), false);
            const Drive drive = DriveAsAReceiverSendsIt(engine, document, ticks, {scatter},
                                                        standing, gga_first, random);
            EXPECT_EQ(drive.first_requests.size(), 1u);
            for (const Drive::Request& request : drive.first_requests) {
              EXPECT_TRUE(request.found);
              EXPECT_EQ(std::abs(request.from.segment), map.Segment(street));
            }
            EXPECT_EQ(drive.later_routes, 0);
            EXPECT_EQ(engine.GetMatch().state, MATCH_ON_ROUTE);
          }
        }
      }
    }
  }
}

// Routes between random clicks, as a user plans them, by car and every fourth also on foot. The
// arrival is clicked within a few kilometres of the departure, so that the drives stay short. The
// sanitized build drives fewer of them, in the same ways.
// In the park of berlin-siegessaeule, whose paths no car may take, about one pair of clicks in
// seven finds a car route: 98 to 126 of 800 pairs over eleven series of clicks.
#ifdef TARNWICK_SANITIZED
constexpr int CAR_ROUTES = 40;
constexpr int PARK_CAR_ROUTES = 10;
#else
constexpr int CAR_ROUTES = 200;
constexpr int PARK_CAR_ROUTES = 80;
#endif
// Enough drives guided to another arrival that some of them surely leave the route given them.
constexpr int MANY_ASTRAY_DRIVES = 40;

class PlannedRoutes : public testing::TestWithParam<std::string> {};

TEST_P(PlannedRoutes, AreDrivenAsPlannedByTheDemonstrationAndFollowedByARealDrive) {
  const std::string name = GetParam();
  const TestMap map = name == "sample" ? TestMap::Sample() : TestMap::Real(name);
  const OpenDocument document(map);
  const GeoBounds bounds = map.Projection().GetBounds();
  std::mt19937 random(7919);
  std::uniform_real_distribution<double> longitude(bounds.west, bounds.east);
  std::uniform_real_distribution<double> latitude(bounds.south, bounds.north);
  const auto click = [&] { return map.At(LonLat{longitude(random), latitude(random)}); };
  constexpr int32_t NEAR = 20'000;
  constexpr int32_t ASTRAY = 1000;  // from every road of the route
  std::uniform_int_distribution<int32_t> offset(-NEAR, NEAR);
  const auto click_near = [&](Point point) {
    return point + Point{offset(random), offset(random)};
  };
  const std::vector<Reception> receptions = Receptions();
  // How many fixes are matched is told by routes of 200 m and more: a shorter one may lie within
  // 10 m of its junctions, where nothing is matched.
  constexpr int32_t MIN_COUNTED_LENGTH = 2000;

  Drive demonstrations;
  Drive real_drives;
  Drive receiver_drives;
  int wrong_ways = 0;
  int astray_drives = 0;
  int car_routes = 0;
  // A small map has few routes, and some of its clicks find none.
  for (int pairs = 0; car_routes < CAR_ROUTES && pairs < 4 * CAR_ROUTES; ++pairs) {
    const Point from = click();
    const Point to = click_near(from);
    for (const bool on_foot : {false, true}) {
      if (on_foot && pairs % 4 != 3) continue;
      GetPreferences() = {};
      CurrentRouteSettings()->routeOptions.vehicle = on_foot ? VEHICLE_PEDESTRIAN : VEHICLE_CAR;
      document->SetPedestrian(on_foot);
      const RouteOptions options = CurrentRouteOptions();
      const ObjectRef<CRouteResult> route = document.PlanRoute(from, to);
      if (!route) continue;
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
      const bool long_enough = route->elements[0].distance >= MIN_COUNTED_LENGTH;
      if (long_enough) demonstrations += demonstrated;
      EXPECT_EQ(demonstrated.new_routes + demonstrated.later_routes, 0);
      const ObjectRef<CRouteResult> after = document->GetRoute();
      EXPECT_EQ(after, route);
      EXPECT_EQ(document->GetDeparture(), departure);
      EXPECT_EQ(after ? SheetText(*after, document->GetMapDatabase(), options) : "", sheet);
      if (on_foot) continue;

      // A receiver's guidance calculates its own route at the first fix, and then follows it.
      const int car_route = car_routes++;
      CGuidanceEngine receiver;
      receiver.SetDocument(document.Get(), false);
      const Drive driven = DriveOneLap(receiver, document, route);
      if (long_enough) real_drives += driven;
      EXPECT_LE(driven.new_routes, 1);
      EXPECT_EQ(driven.later_routes, 0);

      // The same as a receiver reports it, at times without a fix or silent. Each car route is
      // driven with the next reception; with each round of them the receiver changes the course
      // that it gives a vehicle at a standstill and the order of its sentences.
      const Reception& reception = receptions[car_route % receptions.size()];
      const int round = car_route / static_cast<int>(receptions.size());
      const auto standing = static_cast<StandingCourse>(round % STANDING_COURSES);
      const bool gga_first = round % 2 == 1;
      const std::vector<VehicleState> ticks = Lap(document, route);
      {
        SCOPED_TRACE(testing::Message()
                     << testing::PrintToString(reception) << ", standing course "
                     << static_cast<int>(standing) << (gga_first ? ", GGA first" : ""));
        CGuidanceEngine engine;
        engine.SetDocument(document.Get(), false);
        const Drive received = DriveAsAReceiverSendsIt(engine, document, ticks, reception, standing,
                                                       gga_first, random);
        const bool neighbour = SetOutFromANeighbouringRoad(document->GetMapDatabase(), *route,
                                                           received, reception.scatter);
        const bool after_loss = RoutedAfterALossFromANeighbouringRoad(
            document->GetMapDatabase(), *route, received, reception.scatter);
        EXPECT_LE(
            received.new_routes - NoPathsFromNeighbouringRoads(document->GetMapDatabase(), *route,
                                                               received, reception.scatter),
            1);
        EXPECT_LE(received.later_routes, (neighbour ? 1 : 0) + (after_loss ? 2 : 0));
        // A vehicle that was on its route is matched at its arrival while it stands there. (On a
        // route shorter than a junction, or than the loss of the fix, it may never be on it.)
        const GuidanceMatch& match = engine.GetMatch();
        if (received.on_route > 0) {
          EXPECT_EQ(match.state, MATCH_ON_ROUTE);
          EXPECT_LE(PointDistance(match.location.point, document->GetArrival().GetPoint()), 50);
        }
        if (long_enough) receiver_drives += received;
      }

      // Guided to another arrival, every other lap is routed again, unless the route that it was
      // given runs where the lap ends.
      if (car_route % 2 == 1 || !document.PlanRoute(from, click_near(from))) continue;
      ++astray_drives;
      CGuidanceEngine engine;
      engine.SetDocument(document.Get(), false);
      const Drive astray =
          DriveAsAReceiverSendsIt(engine, document, ticks, {}, standing, gga_first, random);
      if (astray.new_routes + astray.later_routes > 1) {
        ++wrong_ways;
      } else if (document->GetRoute()) {
        EXPECT_LE(DistanceFromRoads(document->GetMapDatabase(), *document->GetRoute(),
                                    ticks.back().position),
                  ASTRAY);
      }
    }
  }
  EXPECT_GE(car_routes, name == "berlin-siegessaeule" ? PARK_CAR_ROUTES : CAR_ROUTES);
  // Only fixes at junctions, where the next road cannot be told yet, may go unmatched.
  EXPECT_GE(demonstrations.on_route, demonstrations.fixes * 0.98);
  EXPECT_GE(real_drives.on_route, real_drives.fixes * 0.98);
  // As a receiver sends them, scattered fixes and those held through a loss may match nothing too.
  EXPECT_GE(receiver_drives.on_route, receiver_drives.fixes * 0.9);
  // About half of those driven so; a small map has too few of them to tell, but each one of them
  // that is not routed again is held to end near its route above.
  if (astray_drives >= MANY_ASTRAY_DRIVES) {
    EXPECT_GE(wrong_ways, astray_drives / 8);
  }
}

// The sample country, and every map of the test data.
std::vector<std::string> MapsToDrive() {
  std::vector<std::string> maps = TestDataNames("maps", ".geojson");
  maps.insert(maps.begin(), "sample");
  return maps;
}

INSTANTIATE_TEST_SUITE_P(Guidance, PlannedRoutes, testing::ValuesIn(MapsToDrive()),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace tarnwick
