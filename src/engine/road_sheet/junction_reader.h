#pragma once

#include <cstdint>
#include <optional>

#include "mapdb/roads/road_accessor.h"

namespace tarnwick {

class CRoadNetwork;

struct ForkLane {
  int branch_count = 0;  // 2 or 3
  int lane = 0;          // from the left
};

// What a driver sees at the end of a segment. Ids are signed segment ids; angles are in degrees,
// from -180 to 180 and positive to the right.
class JunctionReader {
 public:
  JunctionReader(const ObjectRef<CMapDatabase>& map, bool car);

  // How far the way turns from one segment into another, which need not meet. A short curve at
  // either side of the junction counts as part of the turn.
  double TurnAngle(int32_t from, int32_t to);
  // The segment that plainly goes on as the same road, if one does.
  std::optional<int32_t> ContinuationOf(int32_t segment);
  // When the map notes a fork after `from` of which `to` is a branch.
  std::optional<ForkLane> FindFork(int32_t from, int32_t to);

 private:
  // From the last piece of one segment to the first of the other.
  double PieceAngle(int32_t from, int32_t to);
  double AngleBy(double (*start_bearing)(const CPairArray&), int32_t from, int32_t to);
  CPairArray DistinctPoints(int32_t segment);
  CIntArray Annotated(uint16_t kind, int32_t segment) const;

  const CRoadNetwork& roads_;
  RoadAccessor accessor_;
  bool car_;
};

}  // namespace tarnwick
