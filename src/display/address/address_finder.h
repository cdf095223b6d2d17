#pragma once

#include "foundation/containers/array.h"
#include "mapdb/map_database.h"
#include "mapdb/projection/map_projection.h"

namespace tarnwick {

struct AddressParts {
  CStringArray places;  // from the lowest area upward, without the root
  String street;
  String houseNumber;
  String coordinates;  // of the nearest point of the road
};

// The number at `along` on a road of length `total`. Where both ends are odd or even, so is it.
String InterpolateHouseNumber(const String& first, const String& last, int64_t along,
                              int64_t total);

// Estimates the postal address of a point beside a road.
class CAddressFinder {
 public:
  explicit CAddressFinder(const ObjectRef<CMapDatabase>& map) : map_(map) {
    projection_.Attach(*map);
  }

  // The road is a polyline of a tile.
  AddressParts FindAddress(StoreAddress tile, int32_t feature, Point point) const;

 private:
  ObjectRef<CMapDatabase> map_;
  CMapProjection projection_;
};

}  // namespace tarnwick
