#pragma once

#include <array>
#include <cstdint>

#include "engine/gps/gps_fix.h"
#include "engine/gps/nmea_sentence.h"

namespace tarnwick {

// A GSA sentence lists the used satellites in twelve fields from this one on.
inline constexpr int GSA_FIRST_SATELLITE_FIELD = 3;

// Whether a GSA sentence goes on after its list, which is otherwise taken to be cut short.
inline bool HasWholeSatelliteList(const NmeaSentence& gsa) {
  return gsa.FieldCount() > GSA_FIRST_SATELLITE_FIELD + MAX_SATELLITES;
}

// Joins the satellites in use (GSA) with those in view (a group of GSV) into one table. The two
// arrive at different times, so the table changes only when all used satellites are in view.
class SatelliteView {
 public:
  void TakeGsa(const NmeaSentence& sentence);
  void TakeGsv(const NmeaSentence& sentence);

  const GpsSatellites& Table() const { return table_; }

 private:
  void Merge();

  int used_count_ = 0;
  std::array<int32_t, MAX_SATELLITES> used_ = {};
  int in_view_count_ = 0;
  std::array<GpsSatellite, MAX_SATELLITES> in_view_ = {};
  bool group_open_ = false;  // more GSV sentences are due
  GpsSatellites table_;
};

}  // namespace tarnwick
