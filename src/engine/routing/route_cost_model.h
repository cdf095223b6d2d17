#pragma once

#include <array>
#include <cstdint>

#include "engine/routing/speed_profile.h"

namespace tarnwick {

// multiplier / 2^shift, which spares the search a division for each segment.
struct CostFactor {
  friend bool operator==(CostFactor, CostFactor) = default;

  uint16_t multiplier = 1;
  uint16_t shift = 0;
};

// The closest factor to the time that a map unit takes at a speed; of equals, the smallest shift.
CostFactor TimeFactorAtSpeed(int32_t speed);

// What a search minimises: hundredths of a second for the quickest route by car, else map units.
class CRouteCostModel {
 public:
  // No segment costs more: the longest, at the lowest speed.
  static constexpr int32_t MAX_SEGMENT_COST =
      MAX_SEGMENT_METRES * MAP_UNITS_PER_METRE * UNIT_TIME_AT_ONE_KMH;

  explicit CRouteCostModel(const RouteOptions& options) { SetOptions(options); }

  void SetOptions(const RouteOptions& options);

  // Of a part of a segment.
  int32_t Cost(SegmentAttributes segment, int32_t distance) const {
    return time_costs_ ? speeds_.TravelTime(distance, segment.RoadClass()) : distance;
  }
  int32_t SegmentCost(SegmentAttributes segment) const { return Cost(segment, segment.Length()); }
  // SegmentCost without a division. A time may be off by a few hundredths of a second.
  int32_t FastSegmentCost(SegmentAttributes segment) const {
    const CostFactor factor = factors_[segment.RoadClass()];
    return static_cast<int32_t>(int64_t{factor.multiplier} * segment.Length() >> factor.shift);
  }

 private:
  bool time_costs_ = false;
  CSpeedProfile speeds_;
  std::array<CostFactor, ROAD_CLASS_COUNT> factors_;
};

}  // namespace tarnwick
