// Builds a map from a GeoJSON source, or the generated country.
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/core/memory.h"
#include "mapbuilder/map_builder.h"
#include "mapsource/geojson_reader.h"
#include "samplecountry/sample_country.h"

namespace tarnwick {
namespace {

constexpr char USAGE[] =
    "Usage: make_map SOURCE.geojson MAP\n"
    "       make_map --sample MAP\n"
    "       make_map --roads COUNT MAP\n"
    "MAP ends in .fdb or .dtb.";

// The words exclude the program's name, and the last one is the map. A count that atoi cannot read
// comes out as 0 and so ends in the usage text, as does a source whose name starts with a dash.
MapSource SourceNamedBy(const std::vector<std::string>& words) {
  if (words.size() == 2 && words[0] == "--sample") return GenerateCountry();
  if (words.size() == 2 && !words[0].starts_with("-")) return ReadMapSource(words[0]);
  if (words.size() == 3 && words[0] == "--roads" && std::atoi(words[1].c_str()) > 0) {
    return GenerateCountry(std::atoi(words[1].c_str()));
  }
  throw std::runtime_error(USAGE);
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
  tarnwick::HeapStartup();
  try {
    const tarnwick::MapSource source = tarnwick::SourceNamedBy({argv + 1, argv + argc});
    // SourceNamedBy has thrown unless there were two or three words, so the last argument is the
    // map's path here.
    tarnwick::BuildMap(source, argv[argc - 1], {.rasters = true});
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
