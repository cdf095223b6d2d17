#include <sys/resource.h>

#include "bench.h"
#include "mapbuilder/map_builder.h"
#include "samplecountry/sample_country.h"
#include "support/maps/test_map.h"

namespace tarnwick::bench {

BENCH(map_builder) {
  constexpr double MINUTE = 60;
  constexpr double KILOBYTES_ALLOWED = 4.0 * 1024 * 1024;
  const TempFolder folder;
  const double seconds =
      Seconds([&] { BuildMap(GenerateCountry(LARGE_MAP_ROADS), folder.Native("Large.fdb")); });
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  Report("building a million roads / one minute", seconds / MINUTE, 1);
  Report("peak memory after building them / 4 GB", usage.ru_maxrss / KILOBYTES_ALLOWED, 1);
}

}  // namespace tarnwick::bench
