#pragma once

#include <optional>

#include "mapdb/layers/quad_layer.h"

namespace tarnwick {

struct FoundFeature {
  StoreAddress table;
  int32_t feature = 0;
};

// Searches the features around one point, measuring in the pixels of one zoom level.
class CFeatureFinder : public CObject {
 public:
  CFeatureFinder(Point point, int zoom) : point_(point), zoom_(zoom) {}

  // Tries the radii 0, 1, 2, 4 ... up to `max_radius` pixels. At the first that reaches a feature,
  // the first one met wins.
  std::optional<FoundFeature> Find(const CQuadLayer& layer, int max_radius) const;

 private:
  template <typename Table>
  std::optional<FoundFeature> FindIn(const CQuadNodeStore& nodes, int max_radius) const;

  Point point_;
  int zoom_;
};

// The distance to the nearest point of a segment, rounded down. For the few hundred pixels around
// the pointer: the coordinates must differ by less than 2^15.
int32_t PointSegmentDistance(Point point, Point from, Point to);

}  // namespace tarnwick
