#pragma once

#include <span>

#include "display/drawing/occupancy_raster.h"
#include "display/labels/road_edge_cursor.h"

namespace tarnwick {

// Collects the pixels along which a road's name can be written.
class RoadPathBuilder {
 public:
  // A path may leave the visible rectangle by a little, so that a name can be cut by its border.
  RoadPathBuilder(const Rect& visible, const COccupancyRaster& raster);

  // The pixels of the cursor's edge, without occupied ones at its ends, and those of the road
  // before and after it up to the first that is occupied. They come in reading order, one for each
  // column or row, and are valid until the next call.
  std::span<const Point> Build(RoadEdgeCursor cursor);

 private:
  // The pixels of the cursor's edge within the reach, in the walking direction.
  std::span<const Point> PixelsOf(const RoadEdgeCursor& cursor);
  // Writes the road beyond the cursor's edge from a position of the buffer on, in steps of 1 or -1.
  // Returns the position after the last one written.
  int Extend(RoadEdgeCursor cursor, int position, int step);

  const COccupancyRaster& raster_;
  Rect reach_;
  // A path is monotonic along its major axis, so either half of the buffer can hold all of it.
  int half_;
  CPairArray buffer_;
  CPairArray edge_pixels_;
};

}  // namespace tarnwick
