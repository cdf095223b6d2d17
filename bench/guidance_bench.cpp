#include <random>
#include <vector>

#include "bench.h"
#include "engine/guidance/guidance_engine.h"
#include "engine/guidance/guidance_model.h"
#include "engine/guidance/route_simulator.h"
#include "mapdb/roads/road_network.h"
#include "support/maps/open_document.h"

namespace tarnwick::bench {
namespace {

constexpr int DRIVES = 8;
constexpr int TICKS_PER_DRIVE = 400;
constexpr uint32_t TICK_MS = 500;

// The positions of the first minutes of a drive between two random roads, whose end it makes the
// document's arrival.
std::vector<VehicleState> PlanDrive(const OpenDocument& document, std::mt19937& random) {
  const ObjectRef<CMapDatabase>& map = document->GetMapDatabase();
  const auto somewhere = [&] {
    const int32_t segment = 1 + random() % map->GetRoadNetwork().SegmentArrayCount();
    return RoadAccessor(map).GetSegmentPoints(segment)[0];
  };
  ObjectRef<CRouteResult> route;
  while (!route || route->elements[0].time * int64_t{10} <= TICKS_PER_DRIVE * TICK_MS) {
    const Point from = somewhere();
    route = document.PlanRoute(from, somewhere());
  }
  CRouteSimulator simulator;
  simulator.SetRoute(map, route);
  std::vector<VehicleState> drive(TICKS_PER_DRIVE);
  for (VehicleState& vehicle : drive) vehicle = simulator.Advance(TICK_MS);
  return drive;
}

// Of the ticks that follow the route; the one that calculates it is the route search's matter.
double SecondsPerTick(int roads) {
  const TestMap map = TestMap::Generated(roads);
  const OpenDocument document(map);
  std::mt19937 random(1);
  double total = 0;
  for (int round = 0; round < DRIVES; ++round) {
    const std::vector<VehicleState> drive = PlanDrive(document, random);
    CGuidanceEngine engine;
    CGuidanceModel model;
    engine.SetDocument(document.Get(), /*keep_route=*/false);
    model.Attach(document.Get());
    const auto tick = [&](const VehicleState& vehicle) {
      const GuideFlags flags = engine.Update(vehicle.position, vehicle.course).value_or(0);
      if (flags & GUIDE_STEP_CHANGED) model.SetStep(engine.GetNextStep());
      if (flags & GUIDE_ON_ROUTE) model.Update(engine.GetMatch(), TruncateToInt(vehicle.speed));
    };
    double best = HUGE_VAL;
    for (int repeat = 0; repeat < 5; ++repeat) {
      engine.Reset();
      std::span<const VehicleState> rest = drive;
      for (; rest.size() > 1 && !document->GetRoute(); rest = rest.subspan(1)) tick(rest.front());
      best = std::min(best, Seconds([&] { std::ranges::for_each(rest, tick); }) / rest.size());
    }
    total += best;
  }
  return total / DRIVES;
}

BENCH(guidance) {
  Report("guidance tick, large map / small map",
         SecondsPerTick(LARGE_MAP_ROADS) / SecondsPerTick(SMALL_MAP_ROADS), 1.5);
}

}  // namespace
}  // namespace tarnwick::bench
