#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <thread>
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
// About half a second of arithmetic on one core.
constexpr uint64_t SPIN_STEPS = 300'000'000;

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

double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

// The share of the time that `threads` threads of arithmetic, each on a core of its own, are given
// by the cores: 1 where nothing else holds them, less the more other work takes of them.
double ShareOfTheCores(int threads) {
  std::vector<double> shares(threads);
  std::vector<std::thread> spinners;
  for (int t = 0; t < threads; ++t) {
    spinners.emplace_back([t, &shares] {
      const double start = ThreadSeconds();
      const double seconds = Seconds([t] {
        uint64_t x = 88172645463325252ull + t;
        for (uint64_t step = 0; step < SPIN_STEPS; ++step) {
          x ^= x << 13;
          x ^= x >> 7;
          x ^= x << 17;
        }
        Consume(x);
      });
      shares[t] = (ThreadSeconds() - start) / seconds;
    });
  }
  for (std::thread& spinner : spinners) spinner.join();
  double sum = 0;
  for (const double share : shares) sum += share;
  return std::min(1.0, sum / threads);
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
  // Other work that keeps cores busy while the build on all of them runs takes its share of their
  // time from the build, and a load that stays cannot be waited out as one that comes and goes is.
  // Each build is therefore counted at the time it would have taken with the share of the cores
  // that its threads were given, told by threads of arithmetic on as many cores just before and
  // after it.
  const auto building_with_share = [&](int threads) {
    const double before = ShareOfTheCores(threads);
    const double seconds = Seconds(building_on(threads));
    return std::array{seconds, seconds * (before + ShareOfTheCores(threads)) / 2};
  };
  double one_core = HUGE_VAL, one_core_free = HUGE_VAL, sorts = HUGE_VAL, all_cores = HUGE_VAL,
         all_cores_free = HUGE_VAL;
  for (int round = 0; round < ROUNDS; ++round) {
    const auto [alone, alone_free] = building_with_share(1);
    one_core = std::min(one_core, alone);
    one_core_free = std::min(one_core_free, alone_free);
    sorts = std::min(sorts, seconds_sorting());
    const auto [shared, shared_free] = building_with_share(cores);
    all_cores = std::min(all_cores, shared);
    all_cores_free = std::min(all_cores_free, shared_free);
  }
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);

  Report("building a million roads on one core / sorting their points", one_core / sorts * SORTS,
         120);
  Report("building them on all " + std::to_string(cores) + " cores / on one core",
         all_cores_free / one_core_free, cores >= CORES_TO_HALVE ? 0.5 : 1);
  Inform("building them on all cores, seconds", all_cores);
  Report("peak memory after building them / 4 GB", usage.ru_maxrss / KILOBYTES_ALLOWED, 1);
}

}  // namespace tarnwick::bench
