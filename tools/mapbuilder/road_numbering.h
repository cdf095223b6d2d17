#pragma once

#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "mapsource/map_source.h"

namespace tarnwick {

// Which segments of the map the roads of a source became. Segments count from 1 in the order of the
// source's roads. A road is one segment, unless it has house numbers and crosses a tile's border.
// Roads and segments are signed: negative against their points. An unknown road throws.
class RoadNumbering {
 public:
  void Append(int road, int segment_count) {
    runs_[road] = {segment_count_ + 1, segment_count_ + segment_count};
    segment_count_ += segment_count;
  }

  // Where a drive along the road begins and ends.
  int32_t First(int road) const { return road > 0 ? runs_.at(road).first : -runs_.at(-road).last; }
  int32_t Last(int road) const { return -First(-road); }

  // In driving order.
  std::vector<int32_t> Segments(const DirectedRoads& roads) const {
    std::vector<int32_t> segments;
    for (const int road : roads) {
      for (int32_t id = First(road), last = Last(road); id <= last; ++id) segments.push_back(id);
    }
    return segments;
  }

 private:
  struct Run {
    int32_t first;
    int32_t last;
  };

  std::unordered_map<int, Run> runs_;
  int32_t segment_count_ = 0;
};

}  // namespace tarnwick
