#pragma once

#include <cstdint>

#include "foundation/core/geometry.h"
#include "foundation/core/object.h"
#include "mapdb/projection/lambert_projection.h"

namespace tarnwick {

class CMapDatabase;

// Converts between degrees and the units of one map: tenths of a metre, x growing east from its
// west edge and y south from its north edge. Attaching takes some work, so keep one for a task.
class CMapProjection : public CObject {
 public:
  // Leaves the first point layer open in the map's layer directory. The projection keeps all that
  // it needs, and stays usable when the map is closed.
  void Attach(CMapDatabase& map);

  // Places outside the map give coordinates outside its square.
  Point DegreesToMap(double longitude, double latitude) const;
  GeoPoint MapToDegrees(Point point) const;

  // Positions outside these bounds count as off the map.
  const GeoBounds& GetBounds() const { return bounds_; }
  // The width and the height of the map in its units.
  int32_t GetSize() const { return size_; }
  Rect Square() const { return {0, 0, size_, size_}; }

 private:
  CLambertProjection lambert_;
  Point origin_;
  GeoBounds bounds_;
  int32_t size_ = 0;
};

}  // namespace tarnwick
