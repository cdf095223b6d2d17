#pragma once

#include <algorithm>
#include <cstdint>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"
#include "mapdb/roads/network_position.h"
#include "mapdb/roads/segment_record.h"

namespace tarnwick {

class CMapDatabase;
class CPolylineTable;

struct SegmentDetails {
  String name;
  String second_name;  // the road number
  int32_t length = 0;  // in map units
  RampKind ramp = RAMP_NONE;
  int form = 0;
  int importance = 0;
};

// The point at a distance from `from` toward `to`, which lies `length` away.
Point PointAlong(Point from, Point to, int64_t length, int64_t distance);

inline void ReversePointList(CPairArray& points) { std::reverse(points.begin(), points.end()); }

// Reads the shapes and names of road segments and converts between descriptions of a place on
// them. Ids are signed segment ids, not aliases. The tile read last stays open, so reading
// neighbouring segments is cheap. A segment of a cut-out map may have no shape; it then has no
// points and no names.
class RoadAccessor {
 public:
  RoadAccessor() = default;
  explicit RoadAccessor(const ObjectRef<CMapDatabase>& map) { SetMap(map); }

  // The map must be open while it is read. Set it again after reopening it.
  void SetMap(const ObjectRef<CMapDatabase>& map);

  // In the direction of travel: at least two points, or none.
  CPairArray GetSegmentPoints(int32_t id);
  SegmentDetails GetSegmentDetails(int32_t id);
  int ClassImportance(int32_t id) const;

  // The place at a distance from the start; beyond the shape, its last point.
  RoadLocation PositionAtDistance(int32_t id, int32_t distance);
  // The same place for someone who travels the other way.
  RoadLocation ReversePosition(const RoadLocation& location);

  // The next member of the id's ring that is not greater than the id, which may be the id itself.
  int32_t RingMemberNotAbove(int32_t id) const;
  // With `at_node` the reversed location, otherwise the segment replaced by RingMemberNotAbove. Two
  // different places can have the same other form.
  NetworkPosition OtherForm(const NetworkPosition& position);

 private:
  SegmentAttributes ReadSegment(int32_t id) const;
  // Opens the tile of a shape piece and returns the piece's index there.
  int32_t OpenPiece(int32_t piece);

  ObjectRef<CMapDatabase> map_;
  ObjectRef<CPolylineTable> tile_;
};

}  // namespace tarnwick
