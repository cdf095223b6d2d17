#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "engine/geometry/angles.h"
#include "engine/guidance/guidance_engine.h"
#include "engine/guidance/route_simulator.h"
#include "engine/guidance/voice_prompt_trigger.h"
#include "foundation/core/path.h"
#include "mapdb/roads/road_accessor.h"
#include "support/maps/driving_school.h"
#include "support/maps/open_document.h"
#include "support/printers.h"
#include "support/recording_sound_sink.h"
#include "support/test_data.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

constexpr double NORTH = 0;
constexpr double EAST = PI / 2;
constexpr uint32_t TICK_MS = 500;

// Engine and model, joined as the navigation window joins them.
class Guide : public CGuidanceListener {
 public:
  explicit Guide(const OpenDocument& document) {
    model->Attach(document.Get());
    engine.SetDocument(document.Get(), false);
    SetModel(model);
  }
  virtual ~Guide() = default;

  std::optional<GuideFlags> See(const VehicleState& vehicle, bool moving = true) {
    const auto flags = engine.Update(vehicle.position, vehicle.course, moving);
    if (flags.value_or(0) & GUIDE_REROUTED) ++routes;
    if (flags.value_or(0) & GUIDE_STEP_CHANGED) model->SetStep(engine.GetNextStep());
    if (flags.value_or(0) & GUIDE_ON_ROUTE) model->Update(engine.GetMatch(), vehicle.speed);
    return flags;
  }
  bool HasArrived() const { return !spoken.empty() && spoken.back() == "Arrival"; }

  CGuidanceEngine engine;
  ObjectRef<CGuidanceModel> model = MakeRef<CGuidanceModel>();
  int routes = 0;
  std::vector<std::string> spoken;

 private:
  void OnGuidance(GuidanceCode code) override {
    if (code != GUIDANCE_PROMPT_DUE) return;
    std::string phrases;
    for (const String& path : BuildPromptNames(model->GetPrompt())) {
      phrases += std::string(" ") + PathStripExtension(PathFileName(path)).CStr();
    }
    spoken.push_back(phrases.erase(0, 1));
  }
};

// Drives the route once, and stops at the arrival. The fixes scatter by up to `noise` map units
// either way.
void Drive(Guide& guide, const OpenDocument& document, const ObjectRef<CRouteResult>& route,
           int noise = 0) {
  constexpr uint32_t MOVE_MS = 100;
  constexpr int32_t LONGEST_MOVE = 100;  // a longer one is the jump back to the departure
  std::mt19937 random(1);
  std::uniform_int_distribution scatter(-noise, noise);
  CRouteSimulator simulator;
  simulator.SetRoute(document->GetMapDatabase(), route);
  VehicleState vehicle = simulator.Advance(0);
  for (bool stopped = false; !stopped;) {
    for (uint32_t time = 0; time < TICK_MS && !stopped; time += MOVE_MS) {
      const VehicleState next = simulator.Advance(MOVE_MS);
      stopped = PointDistance(vehicle.position, next.position) > LONGEST_MOVE;
      if (!stopped) vehicle = next;
    }
    const Point error = {scatter(random), scatter(random)};
    guide.See({vehicle.position + error, vehicle.course, vehicle.speed});
  }
}

class Guidance : public testing::Test {
 protected:
  Point At(Metres place) const { return map.At(place.x, place.y); }
  std::optional<GuideFlags> See(Metres place, double course, double speed = 100) {
    return guide.See({At(place), course, speed});
  }
  void ChooseArrival(Metres place) {
    document->SetArrival(document.OnRoad(At(place)));
    guide.engine.Reset();
  }

  TestMap map{DrivingSchool::Sketch()};
  OpenDocument document{map};
  ObjectRef<CRouteResult> planned =
      document.PlanRoute(At(DrivingSchool::START), At(DrivingSchool::END));
  Guide guide{document};
};

TEST_F(Guidance, ADriveSpeaksEveryManoeuvreTwiceInOrder) {
  EXPECT_FALSE(document->GetRoute());
  Drive(guide, document, planned);
  EXPECT_THAT(guide.spoken,
              ElementsAre("Within150 LeftMiddleTurn", "LeftMiddleTurn", "Within150 RightMiddleTurn",
                          "RightMiddleTurn", "Within150 BifurcationLeft", "BifurcationLeft",
                          "Within150 FollowRoundAbout RbExit2", "FollowRoundAbout RbExit2",
                          "LeaveRoundAbout", "Within150 Arrival", "Arrival"));
  EXPECT_EQ(guide.routes, 1);
}

TEST_F(Guidance, ADetourIsReroutedOnceAtFortyMetresFromTheLastMatch) {
  EXPECT_EQ(See({300, 0}, EAST), GUIDE_ON_ROUTE | GUIDE_STEP_CHANGED | GUIDE_REROUTED);
  // At the crossing only the route itself can be matched.
  EXPECT_EQ(See({400, 0}, EAST), GUIDE_ON_ROUTE);
  EXPECT_EQ(See({439.9, 0}, EAST), std::nullopt);
  EXPECT_EQ(guide.routes, 1);
  See({440, 0}, EAST);
  EXPECT_EQ(guide.routes, 2);
  EXPECT_EQ(document->GetDeparture().GetPoint(), At({440, 0}));

  Drive(guide, document, document->GetRoute());
  EXPECT_TRUE(guide.HasArrived());
  EXPECT_EQ(guide.routes, 2);
}

TEST_F(Guidance, TheMatchNeverMovesBack) {
  See({100, 0}, EAST);
  See({200, 0}, EAST);
  EXPECT_EQ(See({190, 0}, EAST), std::nullopt);
  EXPECT_EQ(guide.engine.GetMatch().location.point, At({200, 0}));
  EXPECT_EQ(See({400, -100}, NORTH), GUIDE_ON_ROUTE | GUIDE_STEP_CHANGED);
  EXPECT_TRUE(See({200, 0}, EAST).value() & GUIDE_REROUTED);
}

TEST_F(Guidance, WithoutAPathThereIsNoRouteAndNoStep) {
  EXPECT_EQ(See({100, 150}, EAST), std::nullopt);
  See({100, 0}, EAST);
  EXPECT_EQ(See(DrivingSchool::ISLAND, EAST), GUIDE_NO_PATH);
  EXPECT_EQ(guide.engine.GetMatch().state, MATCH_NO_PATH);
  EXPECT_FALSE(document->GetRoute());
  EXPECT_FALSE(guide.engine.GetNextStep());
  EXPECT_TRUE(See({100, 0}, EAST).value() & GUIDE_REROUTED);
}

TEST_F(Guidance, TheModelMeasuresFromTheVehicleWithTheSpeedsOfTheRoute) {
  CurrentRouteSettings()->routeOptions.vehicle = VEHICLE_PEDESTRIAN;
  const CGuidanceModel& model = *guide.model;
  guide.model->Attach(document.Get());
  CurrentRouteSettings()->routeOptions = {.speeds = {36, 36, 36, 36, 36, 36}};
  ChooseArrival({950, -450});

  See({100, 0}, EAST);
  See({250.4, 0}, EAST);
  EXPECT_EQ(model.GetStatus(), GUIDANCE_GUIDING);
  EXPECT_EQ(model.MetresToManoeuvre(), 150);
  EXPECT_EQ(model.RemainingMetres(), 150 + 800 + 158);
  EXPECT_EQ(model.RemainingSeconds(), 111);
  EXPECT_EQ(model.CurrentRoadName(), "Start Street/D1");
  EXPECT_EQ(model.NextRoadLabel(), "");

  See({500, -400}, EAST);
  EXPECT_EQ(model.MetresToSigns(), 300);
  EXPECT_EQ(model.NextRoadLabel(), "A7 Hilltop");
}

TEST_F(Guidance, PromptsAreTimedBySpeedAndGivenOnce) {
  // A creeping vehicle counts as 8 m/s: it has missed the early window at 100 m.
  See({300, 0}, EAST, 5);
  See({360, 0}, EAST, 5);
  EXPECT_THAT(guide.spoken, ElementsAre());
  See({361, 0}, EAST, 5);
  See({370, 0}, EAST, 5);
  EXPECT_THAT(std::exchange(guide.spoken, {}), ElementsAre("LeftMiddleTurn"));

  See({400, -135}, NORTH, 139);
  EXPECT_THAT(guide.spoken, ElementsAre());
  See({400, -136}, NORTH, 139);
  See({400, -140}, NORTH, 50);
  See({400, -150}, NORTH, 139);
  EXPECT_THAT(guide.spoken, ElementsAre("Within250 RightMiddleTurn"));
}

TEST_F(Guidance, TheTriggerSpeaksOnlyWhileTheSoundIsOnAndNothingElseIsSpoken) {
  std::filesystem::copy(BuiltDataPath("speech"), map.Folder().Native("speech"));
  RecordingSoundSink sink;
  CVoicePromptTrigger trigger;
  trigger.Attach(guide.model);

  sink.Hold();
  See({230, 0}, EAST);
  See({380, 0}, EAST);
  EXPECT_EQ(guide.spoken.size(), 2u);
  EXPECT_EQ(sink.Take().size(), 2u);  // the two phrases of the early prompt

  CurrentRouteSettings()->soundOn = false;
  See({400, -380}, NORTH);
  EXPECT_EQ(guide.spoken.size(), 3u);
  EXPECT_TRUE(sink.Take().empty());
}

TEST(GuidanceOnHighways, WarnsSoonerAndMovesAnArrivalOffAFootpath) {
  MapSketch sketch;
  sketch.Street({{0, 0}, {2000, 0}, {3000, 0}}, {.road_class = 0});
  sketch.Road({{2000, 0}, {2000, 300}}, {.name = "Street"});
  sketch.Road({{2000, 300}, {2100, 300}}, {.travel = Travel::CLOSED});
  const TestMap map(sketch);
  const OpenDocument document(map);
  document->SetArrival(document.OnRoad(map.At(2050, 300)));
  Guide guide(document);

  guide.See({map.At(736, 0), EAST, 361});
  EXPECT_EQ(document->GetArrival().GetPoint(), map.At(2000, 300));
  EXPECT_THAT(guide.spoken, ElementsAre());
  guide.See({map.At(737, 0), EAST, 361});
  EXPECT_THAT(guide.spoken, ElementsAre("WithinAWhile RightMiddleTurn"));
}

// The route turns north onto the road of its arrival, which ends 10 m after it. A road that runs
// east begins 20 m beside the arrival.
class NearTheArrival : public testing::Test {
 protected:
  static MapSketch Sketch() {
    MapSketch sketch;
    sketch.Road({{0, 0}, {300, 0}});
    sketch.Road({{300, 0}, {300, -300}});
    sketch.Road({{320, -200}, {600, -200}, {600, 100}, {0, 100}, {0, 0}});
    return sketch;
  }
  Point At(Metres place) const { return map.At(place.x, place.y); }

  TestMap map{Sketch()};
  OpenDocument document{map};
  const Point arrival = [this] {
    document->SetArrival(document.OnRoad(At({300, -200})));
    return document->GetArrival().GetPoint();
  }();
};

// The vehicle was last seen driving east, 224 m before the arrival, when its fix was lost.
TEST_F(NearTheArrival, AVehicleStaysOnItsRouteAfterALostFixButNotOnAnotherRoad) {
  enum Outcome { ARRIVED, ON_ROUTE, NOTHING, NEW_ROUTE };
  const struct {
    Metres at;
    double course;  // the one before the loss where the vehicle stands
    bool moving;
    Outcome outcome;
  } cases[] = {
      {{300, -200}, EAST, false, ARRIVED},
      {{303, -203}, EAST, false, ARRIVED},
      {{300, -100}, EAST, false, ON_ROUTE},
      {{300, -200.1}, NORTH, true, ARRIVED},  // the rounding of a fix
      {{300, -230}, NORTH, true, ARRIVED},
      {{300, -231}, NORTH, true, NEW_ROUTE},
      {{400, -200}, EAST, true, NEW_ROUTE},   // a wrong turn
      {{400, -200}, EAST, false, NEW_ROUTE},  // come to a stop on it while the fix was lost
      {{400, -200}, NORTH, false, NOTHING},   // a course that fits no road there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y << (c.moving ? " moving" : ""));
    Guide guide(document);
    ASSERT_TRUE(guide.See({map.At(100, 0), EAST, 100}).value() & GUIDE_REROUTED);
    ASSERT_EQ(guide.See({map.At(200, 0), EAST, 100}), GUIDE_ON_ROUTE);
    const Point last_match = guide.engine.GetMatch().location.point;
    const auto flags =
        guide.See({map.At(c.at.x, c.at.y), c.course, c.moving ? 100.0 : 0}, c.moving);
    const Point matched = guide.engine.GetMatch().location.point;
    switch (c.outcome) {
      case ARRIVED:
        EXPECT_TRUE(flags.value_or(0) & GUIDE_ON_ROUTE);
        EXPECT_EQ(matched, arrival);
        EXPECT_TRUE(guide.HasArrived());
        break;
      case ON_ROUTE:
        EXPECT_TRUE(flags.value_or(0) & GUIDE_ON_ROUTE);
        EXPECT_EQ(matched, At(c.at));
        EXPECT_FALSE(guide.HasArrived());
        break;
      case NOTHING:
        EXPECT_EQ(flags, std::nullopt);
        EXPECT_EQ(matched, last_match);
        // Once it drives on, its new course takes it off the route.
        EXPECT_TRUE(guide.See({At({c.at.x + 20, c.at.y}), EAST, 100}).value() & GUIDE_REROUTED);
        break;
      case NEW_ROUTE: EXPECT_TRUE(flags.value_or(0) & (GUIDE_REROUTED | GUIDE_NO_PATH)); break;
    }
    EXPECT_EQ(document->GetArrival().GetPoint(), arrival);
  }
}

// First seen a little beyond its arrival, the vehicle has arrived; farther on, a new route has to
// take it back, and there is none from this road's end.
TEST_F(NearTheArrival, AVehicleFirstSeenJustBeyondItIsThere) {
  const struct {
    double y;
    GuideFlags flags;
  } cases[] = {
      {-200.1, GUIDE_ON_ROUTE | GUIDE_STEP_CHANGED | GUIDE_REROUTED},
      {-229, GUIDE_ON_ROUTE | GUIDE_STEP_CHANGED | GUIDE_REROUTED},
      {-231, GUIDE_NO_PATH},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    Guide guide(document);
    EXPECT_EQ(guide.See({At({300, c.y}), NORTH, 100}), c.flags);
    if (c.flags == GUIDE_NO_PATH) continue;
    EXPECT_EQ(guide.engine.GetMatch().location.point, arrival);
    EXPECT_EQ(document->GetDeparture().GetPoint(), arrival);
    EXPECT_TRUE(guide.HasArrived());
    EXPECT_EQ(guide.See({At({300, c.y - 0.5}), NORTH, 100}), GUIDE_ON_ROUTE);
    EXPECT_EQ(guide.routes, 1);
  }
}

// A round trip on a road that ends at its own start: the vehicle sets out from 20 m beyond its
// arrival, driving away from it. Standing there, it has come to its arrival.
TEST(ARoundTrip, SetsOutJustBeyondItsArrivalAndIsRoutedOnceRoundTheLoop) {
  MapSketch sketch;
  sketch.Road({{0, 0}, {1000, 0}, {1000, -1000}, {0, -1000}, {0, 0}});
  sketch.Road({{0, 0}, {-500, 0}});
  const TestMap map(sketch);
  const struct {
    Metres at;
    double course;
  } lap[] = {{{600, 0}, EAST}, {{990, 0}, EAST}, {{1000, -500}, NORTH}, {{500, -1000}, -EAST},
             {{0, -500}, PI},  {{300, 0}, EAST}, {{499, 0}, EAST}};
  for (const bool moving : {true, false}) {
    SCOPED_TRACE(moving ? "moving" : "standing");
    const OpenDocument document(map);
    document->SetArrival(document.OnRoad(map.At(500, 0)));
    const Point arrival = document->GetArrival().GetPoint();
    Guide guide(document);
    const auto flags = guide.See({map.At(520, 0), EAST, moving ? 100.0 : 0}, moving);
    EXPECT_TRUE(flags.value_or(0) & GUIDE_REROUTED);
    EXPECT_EQ(guide.HasArrived(), !moving);
    if (!moving) {
      EXPECT_EQ(guide.engine.GetMatch().location.point, arrival);
      continue;
    }
    EXPECT_EQ(guide.engine.GetMatch().location.point, map.At(520, 0));
    // Round the loop it arrives, and is never routed again.
    for (const auto& [at, course] : lap) {
      EXPECT_TRUE(guide.See({map.At(at.x, at.y), course, 100}).value_or(0) & GUIDE_ON_ROUTE);
    }
    guide.See({map.At(500, 0), EAST, 0}, false);
    EXPECT_TRUE(guide.HasArrived());
    EXPECT_EQ(guide.routes, 1);
  }
}

// A street of 100.4 m, stored as 100 m, or of 100.6 m, stored as 101 m, with a loop from its east
// end back to its west end. The arrival is chosen halfway along it, and the vehicle comes west.
// Counted from the other end of the street, the arrival lies at the stored length less its place,
// and the vehicle at the length of the shape less its place: a vehicle at its arrival or just
// short of it has come to it, and one that has passed it is sent round the loop. A standing vehicle
// has no course that tells which way it faces, so that it may be matched the other way: it then has
// no more than the way to its arrival left.
TEST(TheArrivalsRoad, DrivenAgainstItsOwnDirectionEndsAtTheArrival) {
  constexpr double WEST = -EAST;
  for (const double length : {100.4, 100.6}) {
    MapSketch sketch;
    sketch.Road({{0, 0}, {length, 0}});
    sketch.Road({{length, 0}, {length, -50}, {0, -50}, {0, 0}});
    const TestMap map(sketch);
    const struct {
      double x;
      bool moving;
      bool arrived;
    } cases[] = {
        {50, true, true},    {50.1, true, true}, {50.2, true, true},
        {50.3, true, true},  {50.5, true, true}, {50, false, true},
        {50.3, false, true}, {49, true, false},  {49, false, true},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "street of " << length << " m, vehicle at " << c.x
                                      << (c.moving ? " moving" : " standing"));
      const OpenDocument document(map);
      document->SetArrival(document.OnRoad(map.At(50, 0)));
      const Point arrival = document->GetArrival().GetPoint();
      Guide guide(document);
      const auto flags = guide.See({map.At(c.x, 0), WEST, c.moving ? 100.0 : 0}, c.moving);
      ASSERT_TRUE(flags.value_or(0) & GUIDE_REROUTED);
      const ObjectRef<CRouteResult> route = document->GetRoute();
      ASSERT_TRUE(route);
      if (c.arrived) {
        const int32_t left = c.moving ? 5 : PointDistance(map.At(c.x, 0), arrival) + 2;
        EXPECT_EQ(route->elements.Count(), 1);
        EXPECT_LE(route->elements[0].distance, left);
        EXPECT_LE(PointDistance(guide.engine.GetMatch().location.point, arrival), left);
      } else {
        EXPECT_GT(route->elements[0].distance, 2000);
      }
      EXPECT_EQ(guide.See({map.At(c.x, 0), WEST, 0}, false), GUIDE_ON_ROUTE);
      EXPECT_EQ(guide.routes, 1);
    }
  }
}

// A route that drives a street out to a loop at its end and comes back along it, to an arrival
// behind its departure. The street is drawn from east to west, and the car drives it out eastward.
// Its fix is lost on the way out: it is seen where it was last seen, not moving, and so without a
// course, while it drives on. It is on the way out, and is never routed again.
TEST(ARouteOutAndBack, KeepsAVehicleSeenWithoutACourseOnTheWayOut) {
  MapSketch sketch;
  sketch.Road({{300, 0}, {0, 0}});
  sketch.Road({{300, 0}, {300, -100}, {400, -100}, {400, 0}, {300, 0}});
  const TestMap map(sketch);
  const OpenDocument document(map);
  document->SetArrival(document.OnRoad(map.At(30, 0)));
  const Point arrival = document->GetArrival().GetPoint();
  for (const int lost_at : {2, 5, 10, 15, 20}) {
    for (const int lost_for : {1, 4, 10, 20}) {
      SCOPED_TRACE(testing::Message() << "lost at tick " << lost_at << " for " << lost_for);
      Guide guide(document);
      ASSERT_TRUE(guide.See({map.At(50, 0), EAST, 100}).value_or(0) & GUIDE_REROUTED);
      CRouteSimulator simulator;
      simulator.SetRoute(document->GetMapDatabase(), document->GetRoute());
      std::optional<VehicleState> last_seen;
      for (int tick = 1; simulator.GetLap() == 0; ++tick) {
        const VehicleState vehicle = simulator.Advance(TICK_MS);
        if (tick < lost_at || tick >= lost_at + lost_for) {
          last_seen = vehicle;
          guide.See(vehicle);
          continue;
        }
        guide.See({last_seen->position, last_seen->course, 0}, false);
        EXPECT_EQ(guide.engine.GetMatch().element, 0);
      }
      guide.See({arrival, 0, 0}, false);
      EXPECT_TRUE(guide.HasArrived());
      EXPECT_EQ(guide.routes, 1);
    }
  }
}

TEST(GuidanceInTheDemonstration, SpeaksTheArrivalOfEveryLapAlsoWhenItComesJustAfterATurn) {
  MapSketch sketch;
  sketch.Street({{0, 0}, {400, 0}, {800, 0}});
  sketch.Road({{400, 0}, {400, -100}});
  sketch.Road({{400, 0}, {400, 100}});
  const TestMap map(sketch);
  const OpenDocument document(map);
  // 25 m from one tick to the next, and the arrival 5 m after the turn.
  CurrentRouteSettings()->routeOptions.speeds = {180, 180, 180, 180, 180, 180};
  const auto route = document.PlanRoute(map.At(20, 0), map.At(400, -5));
  ASSERT_TRUE(route);
  Guide guide(document);
  CRouteSimulator simulator;
  simulator.SetRoute(document->GetMapDatabase(), route);
  constexpr int LAPS = 4;
  for (int ticks = 0; guide.routes <= LAPS && ticks < 1000; ++ticks) {
    guide.See(simulator.Advance(TICK_MS));
  }
  EXPECT_EQ(std::ranges::count(guide.spoken, "Arrival"), LAPS);
}

class RealMap : public testing::TestWithParam<std::string> {};

TEST_P(RealMap, DrivesReachTheirArrivalWithAndWithoutNoise) {
  constexpr int DRIVES = 15;
  // A small map has few routes of that length, or none.
  constexpr int TRIES = 1000 * DRIVES;
  constexpr int32_t MIN_LENGTH = 5000;
  constexpr int32_t MAX_LENGTH = 40'000;
  const TestMap map = TestMap::Real(GetParam());
  const OpenDocument document(map);
  std::mt19937 random(2);
  const auto somewhere = [&] {
    const auto& points = map.Source().roads[random() % map.Source().roads.size()].points;
    return RectAround(map.At(points[0]), map.At(points[1])).Centre();
  };
  int drives = 0;
  for (int tries = 0; drives < DRIVES && tries < TRIES; ++tries) {
    const Point from = somewhere();
    const auto route = document.PlanRoute(from, somewhere());
    const int32_t length = route ? route->elements[0].distance : 0;
    if (length < MIN_LENGTH || length > MAX_LENGTH) continue;
    ++drives;
    for (const int noise : {0, 30}) {
      SCOPED_TRACE(testing::Message() << "drive " << drives << ", noise " << noise);
      Guide guide(document);
      Drive(guide, document, route, noise);
      EXPECT_TRUE(guide.HasArrived());
      EXPECT_LE(guide.model->RemainingMetres(), 10);
      EXPECT_EQ(guide.routes, 1);
    }
  }
  // Only a map of a few roads may lack routes of that length: the smallest has none.
  if (map.Source().roads.size() >= 20) {
    EXPECT_EQ(drives, DRIVES);
  }
}

// Arrivals on random roads, each come to against the direction in which it is described, where the
// stored length of the road is not that of its shape: a car seen at its arrival, or a little short
// of it, is given a route that ends there at once, moving or standing.
TEST_P(RealMap, AVehicleComeToItsArrivalOnTheOtherSideOfItsRoadIsThere) {
  const TestMap map = TestMap::Real(GetParam());
  const OpenDocument document(map);
  std::mt19937 random(3);
  int arrivals = 0;
  for (int tries = 0; tries < 300; ++tries) {
    const auto& points = map.Source().roads[random() % map.Source().roads.size()].points;
    document->SetArrival(
        document.OnRoad(RectAround(map.At(points[0]), map.At(points[1])).Centre()));
    const RoadLocation arrival = document->GetArrival().location;
    const CPairArray shape = RoadAccessor(map.Database()).GetSegmentPoints(-arrival.segment);
    const int piece = shape.Count() - 2 - arrival.shape_index;
    const Point back = shape[piece];
    const int32_t room = PointDistance(back, arrival.point);
    for (const int32_t short_of : {0, 1, 3}) {
      if (short_of > room) continue;
      const Point at = PointAlong(arrival.point, back, room, short_of);
      for (const bool moving : {true, false}) {
        SCOPED_TRACE(testing::Message()
                     << "arrival " << testing::PrintToString(arrival.point) << ", " << short_of
                     << " short of it" << (moving ? ", moving" : ", standing"));
        Guide guide(document);
        const auto flags = guide.See({at, Bearing(back, shape[piece + 1]), 0}, moving);
        // Near a junction nothing is matched, nor a one-way street driven the wrong way. A standing
        // car, whose course tells nothing, is matched on the arrival's road either way.
        const int32_t seen = guide.engine.GetMatch().location.segment;
        if (!flags ||
            (moving ? seen != -arrival.segment : std::abs(seen) != std::abs(arrival.segment))) {
          continue;
        }
        ++arrivals;
        ASSERT_TRUE(*flags & GUIDE_REROUTED);
        const CRouteResult& route = *document->GetRoute();
        EXPECT_EQ(route.elements.Count(), 1);
        EXPECT_LE(route.elements[0].distance, short_of + 2);
        EXPECT_EQ(guide.See({at, 0, 0}, false), GUIDE_ON_ROUTE);
        EXPECT_EQ(guide.routes, 1);
      }
    }
  }
  // In the park of berlin-siegessaeule a car may take few of the roads.
  EXPECT_GE(arrivals, GetParam() == "berlin-siegessaeule" ? 10 : 100);
}

INSTANTIATE_TEST_SUITE_P(Guidance, RealMap, testing::ValuesIn(TestDataNames("maps", ".geojson")),
                         TestDataParamName);
// Without the test data there are no maps to take.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RealMap);

}  // namespace
}  // namespace tarnwick
