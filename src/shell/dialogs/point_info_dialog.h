#pragma once

#include "display/views/hover_info.h"
#include "mapdb/map_database.h"
#include "mapdb/places/admin_area_table.h"

namespace tarnwick {

enum PointAction { POINT_ACTION_NONE, POINT_ACTION_CENTRE_POINT, POINT_ACTION_CENTRE_PLACE };

struct PointInfoResult {
  PointAction action = POINT_ACTION_NONE;  // for the caller to carry out
  int32_t area = NO_AREA;  // the record of the selected administrative area, or else of the first
};

// Shows an object of the map, or a point without one; not a POI of the user's.
PointInfoResult RunPointInfoDialog(CMapDatabase& map, const HoverInfo& hover);

}  // namespace tarnwick
