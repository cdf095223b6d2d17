#pragma once

#include <array>
#include <cstdint>

#include "engine/gps/gps_fix.h"
#include "engine/gps/nmea_sentence.h"
#include "engine/gps/signal_groups.h"

namespace tarnwick {

// A GSA sentence lists the used satellites in twelve fields from this one on.
inline constexpr int GSA_FIRST_SATELLITE_FIELD = 3;

// Whether a GSA sentence goes on after its list, which is otherwise taken to be cut short.
inline bool HasWholeSatelliteList(const NmeaSentence& gsa) {
  return gsa.FieldCount() > GSA_FIRST_SATELLITE_FIELD + MAX_SATELLITES;
}

// Joins the satellites in use (GSA) with those in view (the groups of GSV) into one table. The two
// arrive at different times, so the table changes only when all used satellites are in view. A
// group of GSV counts only when all its sentences came in order from its first: the rest of a
// group whose start was lost would otherwise add its satellites to the last cycle's. Each sentence
// names the signal of its own satellites, or none, and some receivers end a group with a sentence
// of another signal of the same satellites; a group is kept as the signal of its first sentence.
// The groups of the signals of one cycle make one table, each satellite once with its strongest
// signal; when more are in view than the table holds, it shows those of the strongest signals. An
// entry without a satellite number, which some receivers send to pad a sentence, is no satellite.
class SatelliteView {
 public:
  void TakeGsa(const NmeaSentence& sentence);
  void TakeGsv(const NmeaSentence& sentence);
  // A GSV sentence that was not read: the group that it belongs to can no longer be whole.
  void SkipGsv() { next_sentence_ = 0; }

  const GpsSatellites& Table() const { return table_; }

 private:
  void AddToGroup(GpsSatellite satellite);
  void Merge();

  int used_count_ = 0;
  std::array<int32_t, MAX_SATELLITES> used_ = {};
  // The group being read.
  int group_count_ = 0;
  std::array<GpsSatellite, SignalGroups::MAX_GROUP_SATELLITES> group_ = {};
  int32_t group_size_ = 0;
  int group_signal_ = SignalGroups::NO_SIGNAL_ID;  // of its first sentence
  int32_t next_sentence_ = 0;                      // due in the group being read; 0 when none is
  SignalGroups in_view_;
  GpsSatellites table_;
};

}  // namespace tarnwick
