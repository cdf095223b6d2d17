// Turn the objects of the name index that a search has found into places on the map. A node is
// given as a signed segment that starts there. Except for a crossing only the first object counts,
// and there is no result for an object without features.
#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "mapdb/map_database.h"

namespace tarnwick {

class CCrossingFinder {
 public:
  // The first node that the two streets share.
  static std::optional<int32_t> Find(const CMapDatabase& map, const CIntArray& street_a,
                                     const CIntArray& street_b);
};

class CStreetCentreLocator {
 public:
  // The node of the street that lies nearest to the middle of its extent.
  static std::optional<int32_t> Locate(const CMapDatabase& map, const CIntArray& street);
};

// A point inside a feature of an area tile, near its middle.
std::optional<Point> LocateAreaFeature(const CMapDatabase& map, StoreAddress table,
                                       int32_t feature);
// A point inside a forest or a water, near its middle.
std::optional<Point> LocateAreaObject(const CMapDatabase& map, const CIntArray& objects);
// The point of a POI or a town centre.
std::optional<Point> LocatePointObject(const CMapDatabase& map, const CIntArray& objects);

struct AreaBounds {
  int32_t area_id = 0;
  Rect bounds;
};

// The administrative area that the object is filed under.
std::optional<AreaBounds> ReadObjectBounds(const CMapDatabase& map, const CIntArray& objects);

}  // namespace tarnwick
