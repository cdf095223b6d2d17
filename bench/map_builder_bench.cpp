#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench.h"
#include "mapbuilder/map_builder.h"
#include "mapbuilder/work_sharing.h"
#include "samplecountry/sample_country.h"
#include "support/maps/test_map.h"

namespace tarnwick::bench {
namespace {

// Sharing the work out must halve the time once there are cores enough. From four cores it must
// still save a quarter, which a build that is not shared out does not; with fewer it must at least
// cost nothing.
constexpr int CORES_TO_HALVE = 8;
constexpr int CORES_TO_SHARE = 4;
// A hundred sorts take about as long as the build on one core, so a load that comes and goes while
// one of them runs weighs on the other as much. Each takes its turn this many times.
constexpr int SORTS = 100;
constexpr int ROUNDS = 2;
// Below this share of the time that its threads asked for a core, a load has left a build too
// little of the machine to tell what the build would take alone.
constexpr double LEAST_SHARE = 0.2;

double SharingTarget(int cores) {
  if (cores >= CORES_TO_HALVE) return 0.5;
  return cores >= CORES_TO_SHARE ? 0.75 : 1;
}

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
  const int cores = ThreadsFor({});
  const auto building_on = [&](int threads) {
    return [&, threads] { BuildMap(source, folder.Native("Large.fdb"), {.threads = threads}); };
  };
  // The points are gathered for each turn of sorting and let go after it, so that they do not
  // count in the memory of the builds.
  const auto seconds_sorting = [&] {
    const std::vector<LonLat> points = RoadPoints(source);
    return Seconds([&] {
      for (int i = 0; i < SORTS; ++i) SortWestToEast(points);
    });
  };
  // Each build counts at the time that it would have taken with the cores to itself, told by what
  // its own threads were given of them while it ran, so that a load which holds the cores weighs
  // on a build shared out as on one that is not.
  double one_core = HUGE_VAL, sorts = HUGE_VAL, all_cores = HUGE_VAL, all_cores_seen = HUGE_VAL;
  double least_share_alone = 1;
  double least_share = 1;
  for (int round = 0; round < ROUNDS; ++round) {
    const SharedSeconds alone = SecondsOnThreads(building_on(1));
    one_core = std::min(one_core, alone.seconds);
    sorts = std::min(sorts, seconds_sorting());
    double shared_seen = 0;
    const SharedSeconds shared =
        SecondsOnThreads([&] { shared_seen = WallSeconds(building_on(cores)); });
    all_cores = std::min(all_cores, shared.seconds);
    all_cores_seen = std::min(all_cores_seen, shared_seen);
    least_share_alone = std::min(least_share_alone, alone.share);
    least_share = std::min({least_share, alone.share, shared.share});
  }
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);

  // Both lines stand on the build on one core, and the second also on the build on all cores.
  const auto report_builds = [](const std::string& name, double measured, double at_most,
                                double share) {
    if (share < LEAST_SHARE) {
      ReportUnmeasured(name, at_most,
                       "a load left the builds' threads " + std::to_string(int(100 * share)) +
                           " % of the time that they asked for a core");
    } else {
      Report(name, measured, at_most);
    }
  };
  report_builds("building a million roads on one core / sorting their points",
                one_core / sorts * SORTS, 120, least_share_alone);
  report_builds("building them on all " + std::to_string(cores) + " cores / on one core",
                all_cores / one_core, SharingTarget(cores), least_share);
  Inform("building them on all cores, seconds", all_cores_seen);
  Report("peak memory after building them / 4 GB", usage.ru_maxrss / KILOBYTES_ALLOWED, 1);
}

}  // namespace tarnwick::bench
