/*
 * Keeps the last group of each signal, stamped with a cycle number that Take advances and uses to
 * drop old groups, and joins the kept ones on request in InView.
 */
#include "engine/gps/signal_groups.h"

#include <algorithm>

namespace tarnwick {

void SignalGroups::Take(int signal_id, std::span<const GpsSatellite> satellites) {
  Group& group = groups_[signal_id];
  // A signal last seen in cycle 5 that comes again while cycle 5 runs starts cycle 6; other
  // signals then join cycle 6.
  if (group.cycle == cycle_) ++cycle_;
  group.kept = true;
  group.cycle = cycle_;
  group.count = static_cast<int>(satellites.size());
  std::ranges::copy(satellites, group.satellites.begin());
  for (int other = 0; other <= SIGNAL_IDS; ++other) {
    const bool apart = (other == NO_SIGNAL_ID) != (signal_id == NO_SIGNAL_ID);
    // A group from cycle 5 survives cycle 6 and goes when cycle 7 begins. Groups with and without
    // a signal name displace each other at once.
    if (apart || cycle_ - groups_[other].cycle > 1) groups_[other].kept = false;
  }
}

int SignalGroups::InView(std::span<GpsSatellite, MAX_IN_VIEW> satellites) const {
  int count = 0;
  for (const Group& group : groups_) {
    if (!group.kept) continue;
    for (const GpsSatellite& satellite : std::span(group.satellites).first(group.count)) {
      satellites[count++] = {satellite.number, satellite.signal};
    }
  }
  const auto all = satellites.first(count);
  // The strongest signal of each satellite first, so that unique keeps it.
  std::ranges::sort(all, [](const GpsSatellite& a, const GpsSatellite& b) {
    return a.number != b.number ? a.number < b.number : a.signal > b.signal;
  });
  // Drops only neighbours of equal number, so it depends on the sort above.
  const auto end = std::unique(all.begin(), all.end(),
                               [](const auto& a, const auto& b) { return a.number == b.number; });
  return static_cast<int>(end - all.begin());
}

}  // namespace tarnwick
