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

// A work that a reader can picture, of the same size as the build: sorting the points of all the
// roads, west to east.
double SecondsToSortRoadPoints(const MapSource& source) {
  std::vector<LonLat> points;
  for (const SourceRoad& road : source.roads) {
    points.insert(points.end(), road.points.begin(), road.points.end());
  }
  return BestSeconds(
      [&] {
        std::vector<LonLat> sorted = points;
        std::ranges::sort(sorted, {}, [](LonLat p) { return std::pair(p.lon, p.lat); });
        Consume(sorted.front());
      },
      3);
}

}  // namespace

BENCH(map_builder) {
  constexpr double KILOBYTES_ALLOWED = 4.0 * 1024 * 1024;
  const TempFolder folder;
  const MapSource source = GenerateCountry(LARGE_MAP_ROADS);
  const auto seconds_on = [&](int threads) {
    return Seconds([&] { BuildMap(source, folder.Native("Large.fdb"), {.threads = threads}); });
  };
  const double one_core = seconds_on(1);
  const int cores = ThreadsFor({});
  const double all_cores = seconds_on(cores);
  const double sorting = SecondsToSortRoadPoints(source);
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);

  Report("building a million roads on one core / sorting their points", one_core / sorting, 120);
  Report("building them on all " + std::to_string(cores) + " cores / on one core",
         all_cores / one_core, cores >= CORES_TO_HALVE ? 0.5 : 1);
  Inform("building them on all cores, seconds", all_cores);
  Report("peak memory after building them / 4 GB", usage.ru_maxrss / KILOBYTES_ALLOWED, 1);
}

}  // namespace tarnwick::bench
