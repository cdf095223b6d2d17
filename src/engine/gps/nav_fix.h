#pragma once

#include "engine/gps/gps_fix.h"
#include "foundation/core/geometry.h"

namespace tarnwick {

// A fix with its place on the open map.
struct NavFix : GpsFix {
  bool IsUsable() const { return valid && on_map; }

  bool on_map = false;  // within the map's bounds in degrees
  Point position;       // in map units; meaningless unless on the map
};

}  // namespace tarnwick
