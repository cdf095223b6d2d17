#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/gps/gps_fix.h"

namespace tarnwick {

// The satellites in view as the latest whole GSV group of each signal names them. From NMEA 4.11
// on, a receiver sends every second one group per signal that it measures, each numbered from its
// own first sentence: the L1 group may give good values where the L5 group of the same satellites
// gives none, and neither alone says what the receiver sees. A group that names no signal in its
// first sentence is the one measurement of an older receiver and stands alone.
//
// A receiver's second is not in its GSV sentences, so it is told by the groups themselves: a signal
// that comes again begins the next cycle. A group is dropped once a whole cycle has passed without
// it, so that a signal that the receiver stopped sending leaves no satellites behind, while one
// lost group keeps the last values of its signal for a cycle. It allocates nothing.
class SignalGroups {
 public:
  // A group numbers its sentences with one digit, and each sentence names up to four satellites.
  static constexpr int MAX_SENTENCES = 9;
  static constexpr int MAX_GROUP_SATELLITES = 4 * MAX_SENTENCES;
  // A signal is named by one hexadecimal digit.
  static constexpr int SIGNAL_IDS = 16;
  static constexpr int NO_SIGNAL_ID = SIGNAL_IDS;
  static constexpr int MAX_IN_VIEW = (SIGNAL_IDS + 1) * MAX_GROUP_SATELLITES;

  // A whole group: `signal_id` is below SIGNAL_IDS or NO_SIGNAL_ID, and each satellite is numbered
  // above 0; one named more than once counts with its strongest signal.
  void Take(int signal_id, std::span<const GpsSatellite> satellites);

  // Each satellite of the groups kept, once, with its strongest signal (UNKNOWN when no group
  // measured it), not used, by ascending number. Returns how many were written.
  int InView(std::span<GpsSatellite, MAX_IN_VIEW> satellites) const;

 private:
  struct Group {
    bool kept = false;
    uint32_t cycle = 0;  // in which it came last; 0 before it ever came
    int count = 0;
    std::array<GpsSatellite, MAX_GROUP_SATELLITES> satellites = {};
  };

  std::array<Group, SIGNAL_IDS + 1> groups_ = {};
  uint32_t cycle_ = 1;
};

}  // namespace tarnwick
