// The dialogs that find a place. Each starts in the area `area_id` and leaves there the area that
// the user ended up in, for the next search.
#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "mapdb/map_database.h"
#include "mapdb/projection/map_projection.h"

namespace tarnwick {

// Either a point in map units, or else objects of the name index.
struct CChosenLocation {
  std::optional<Point> point;
  CIntArray objects;
};

// Place, POI or coordinates, on the tab that was shown last. POIs are searched around `start`. The
// category of a chosen POI becomes visible. Nothing when cancelled.
std::optional<CChosenLocation> RunSearchEngineDialog(const ObjectRef<CMapDatabase>& map,
                                                     int32_t& area_id,
                                                     const CMapProjection& projection, Point start);

// The objects of a street, and of an administrative area; none when cancelled.
CIntArray RunCrossingSearchDialog(const ObjectRef<CMapDatabase>& map, int32_t& area_id);
CIntArray RunExportAreaSearchDialog(const ObjectRef<CMapDatabase>& map, int32_t& area_id);

}  // namespace tarnwick
