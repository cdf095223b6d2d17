#include <sys/resource.h>

#include <algorithm>
#include <vector>

#include "bench.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/work_sharing.h"
#include "samplecountry/sample_country.h"
#include "support/maps/test_map.h"

namespace tarnwick::bench {
namespace {

// Sharing the work out must halve the time once there are cores enough; with fewer it must at least
// cost nothing.
constexpr int CORES_TO_HALVE = 8;
// A hundred sorts take about as long as the build on one core, so a load that comes and goes while
// one of them runs weighs on the other as much. Each takes its turn this many times.
constexpr int SORTS = 100;
constexpr int ROUNDS = 2;

std::vector<LonLat> RoadPoints(const MapSource& source) {
  std::vector<LonLat> points;
  for (const SourceRoad& road : source.roads) {
    points.insert(points.end(), road.points.begin(), road.points.end());
  }
  return points;
}

// A work that a reader can picture, of the same size as the build: sorting the points of all the
// roads, west to east.
void SortWestToEast(const std::vector<LonLat>& points) {
  std::vector<LonLat> sorted = points;
  std::ranges::sort(sorted, {}, [](LonLat p) { return std::pair(p.lon, p.lat); });
  Consume(sorted.front());
}

}  // namespace

BENCH(map_builder) {
  constexpr double KILOBYTES_ALLOWED = 4.0 * 1024 * 1024;
  const TempFolder folder;
  const MapSource source = GenerateCountry(LARGE_MAP_ROADS);
  const std::vector<LonLat> points = RoadPoints(source);
  const int cores = ThreadsFor({});
  const auto building_on = [&](int threads) {
    return [&, threads] { BuildMap(source, folder.Native("Large.fdb"), {.threads = threads}); };
  };
  const auto sorting = [&] {
    for (int i = 0; i < SORTS; ++i) SortWestToEast(points);
  };
  const auto [one_core, sorts, all_cores] =
      BestSecondsInTurn({.rounds = ROUNDS}, building_on(1), sorting, building_on(cores));
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);

  Report("building a million roads on one core / sorting their points", one_core / sorts * SORTS,
         120);
  Report("building them on all " + std::to_string(cores) + " cores / on one core",
         all_cores / one_core, cores >= CORES_TO_HALVE ? 0.5 : 1);
  Inform("building them on all cores, seconds", all_cores);
  Report("peak memory after building them / 4 GB", usage.ru_maxrss / KILOBYTES_ALLOWED, 1);
}

}  // namespace tarnwick::bench
