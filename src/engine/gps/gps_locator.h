#pragma once

#include "engine/gps/nav_fix.h"
#include "mapdb/projection/map_projection.h"

namespace tarnwick {

// Places the fixes of the program's receiver on one map.
class CGpsLocator : public CObject {
 public:
  // Until then no fix is on the map.
  void SetMap(const ObjectRef<CMapDatabase>& map);

  // The state always; the fix, and true, only while receiving. The fix may still be invalid.
  bool GetFix(GpsState& state, NavFix& fix) const;

 private:
  CMapProjection projection_;
  bool has_map_ = false;
};

}  // namespace tarnwick
