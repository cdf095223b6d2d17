#pragma once

#include <optional>

#include "mapdb/layers/quad_cell.h"
#include "mapdb/projection/projection_params.h"

namespace tarnwick {

// How a map is laid out. None of it changes what the map says.
struct BuildOptions {
  // A tile with more features is divided, down to a side of some 50 metres.
  int tile_features = 256;
  // No tile is wider than 2^level map units. A low level cuts even a small map into many tiles.
  int largest_tile_level = MAX_QUAD_DEPTH;
  // Otherwise the tiles stay in the linked form, which is larger and can be added to.
  bool compact_tiles = true;
  // Adds the side layers from which small scales are drawn.
  bool rasters = false;
  // The projection, bounds aside. Without one, the builder fits a cone to the source.
  std::optional<ProjectionValues> cone;
  // How many threads share the work; 0 takes one for each core that the process may use. Compact
  // tiles take a scratch store for each thread, so fewer share it where the limit of open files
  // leaves no room for so many.
  int threads = 0;
};

}  // namespace tarnwick
