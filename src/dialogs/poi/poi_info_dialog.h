#pragma once

#include "mapdb/map_database.h"

namespace tarnwick {

enum PoiAction { POI_ACTION_NONE, POI_ACTION_CENTRE, POI_ACTION_DELETE };

struct PoiInfoResult {
  PoiAction action = POI_ACTION_NONE;  // for the caller to carry out
  Point point;                         // in map units, to centre on
  Point position;                      // in 1e-7 degree, to delete by
};

// Shows one of the user's POIs.
PoiInfoResult RunPoiInfoDialog(const ObjectRef<CMapDatabase>& map, int32_t poi_id);

}  // namespace tarnwick
