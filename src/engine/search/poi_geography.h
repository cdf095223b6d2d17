#pragma once

#include <optional>

#include "mapdb/map_database.h"
#include "mapdb/poi/poi_store.h"
#include "mapdb/projection/map_projection.h"

namespace tarnwick {

// The store of the user's POIs; null when the program has none.
ObjectRef<CPoiStore> GetUserPoiStore();

// Places the user's POIs on one map. Their positions and rectangles are in units of 1e-7 degree.
class CPoiGeography {
 public:
  // Changes the map's open layer, as does AreaAt.
  void Attach(const ObjectRef<CMapDatabase>& map);

  // In map units.
  Rect Square() const { return projection_.Square(); }

  // Also for a position off the map.
  Point Project(Point position) const;
  // Nothing for a position off the map.
  std::optional<Point> DegreesToMap(Point position) const;
  // Of the nearest point of the map's square.
  Point MapToDegrees(Point point) const;

  // Degree rectangles that enclose a rectangle of the map, and an area's bounds.
  Rect MapRectToDegrees(const Rect& rect) const;
  Rect AreaRect(int32_t area_id) const;

  // The id of the lowest area at the position, or -1.
  int32_t AreaAt(Point position) const;

 private:
  ObjectRef<CMapDatabase> map_;
  CMapProjection projection_;
};

}  // namespace tarnwick
