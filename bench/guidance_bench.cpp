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

// One drive on a map with the guidance that follows it.
class GuidedDrive {
 public:
  GuidedDrive(const OpenDocument& document, std::mt19937& random)
      : document_(document), drive_(PlanDrive(document, random)) {
    engine_.SetDocument(document.Get(), /*keep_route=*/false);
    model_.Attach(document.Get());
  }

  // Of the ticks that follow the route; the one that calculates it is the route search's matter.
  double SecondsPerTick() {
    const auto tick = [&](const VehicleState& vehicle) {
      const GuideFlags flags = engine_.Update(vehicle.position, vehicle.course).value_or(0);
      if (flags & GUIDE_STEP_CHANGED) model_.SetStep(engine_.GetNextStep());
      if (flags & GUIDE_ON_ROUTE) model_.Update(engine_.GetMatch(), TruncateToInt(vehicle.speed));
    };
    engine_.Reset();
    std::span<const VehicleState> rest = drive_;
    for (; rest.size() > 1 && !document_->GetRoute(); rest = rest.subspan(1)) tick(rest.front());
    return Seconds([&] { std::ranges::for_each(rest, tick); }) / rest.size();
  }

 private:
  const OpenDocument& document_;
  std::vector<VehicleState> drive_;
  CGuidanceEngine engine_;
  CGuidanceModel model_;
};

BENCH(guidance) {
  constexpr int REPEATS = 5;
  const TestMap large_map = GeneratedMap(LARGE_MAP_ROADS);
  const TestMap small_map = GeneratedMap(SMALL_MAP_ROADS);
  const OpenDocument large(large_map);
  const OpenDocument small(small_map);
  std::mt19937 large_random(1);
  std::mt19937 small_random(1);
  // The two maps take turns at each drive.
  double large_total = 0;
  double small_total = 0;
  for (int round = 0; round < DRIVES; ++round) {
    GuidedDrive on_large(large, large_random);
    GuidedDrive on_small(small, small_random);
    const auto [large_best, small_best] = ShortestInTurn(
        {.rounds = REPEATS}, [&] { return on_large.SecondsPerTick(); },
        [&] { return on_small.SecondsPerTick(); });
    large_total += large_best;
    small_total += small_best;
  }
  Report("guidance tick, large map / small map", large_total / small_total, 1.5);
}

}  // namespace
}  // namespace tarnwick::bench
