// Reads a map source from its GeoJSON form. Only the form is checked here, with a SourceError;
// whether the features fit together is for the map builder to say.
#pragma once

#include <filesystem>
#include <string_view>

#include "mapsource/map_source.h"

namespace tarnwick {

MapSource ParseMapSource(std::string_view geojson);
MapSource ReadMapSource(const std::filesystem::path& path);

}  // namespace tarnwick
