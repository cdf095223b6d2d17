// Checks what the program takes for granted in a map and never looks at itself. For tests of
// whatever writes maps:
//
//   EXPECT_THAT(CheckMap(*map.Database()), IsEmpty());
#pragma once

#include <string>
#include <vector>

#include "mapdb/map_database.h"

namespace tarnwick {

enum class MapScope {
  WHOLE,
  // Exported from another map: a border road may name a cell that was left out, and an area may
  // have lost its outline.
  CUT_OUT,
};

// One line for each fault, up to some dozens. Damage that the map's own readers notice raises
// FATAL_DATA_CORRUPT instead.
std::vector<std::string> CheckMap(CMapDatabase& map, MapScope scope = MapScope::WHOLE);

}  // namespace tarnwick
