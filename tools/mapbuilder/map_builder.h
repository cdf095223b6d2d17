// Makes a map file from a source, with the program's own store and map writers. The same source and
// options always give the same bytes.
#pragma once

#include <filesystem>

#include "mapbuilder/build_options.h"
#include "mapbuilder/road_numbering.h"
#include "mapsource/map_source.h"

namespace tarnwick {

// Writes a paged ".dtb" or a packed ".fdb", as the path ends. Throws SourceError for a bad source
// and std::runtime_error for a path that will not do; what was at the path then stays as it was.
RoadNumbering BuildMap(const MapSource& source, const std::filesystem::path& path,
                       const BuildOptions& options = {});

}  // namespace tarnwick
