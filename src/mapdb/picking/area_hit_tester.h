#pragma once

#include "mapdb/map_database.h"

namespace tarnwick {

// Answers which place a point lies in.
class CAreaHitTester : public CObject {
 public:
  // The id of the lowest administrative area that holds the point, its border included, or
  // NO_AREA_ID. It changes the map's open layer.
  int FindAreaAt(const CMapDatabase& map, Point point) const;
};

}  // namespace tarnwick
