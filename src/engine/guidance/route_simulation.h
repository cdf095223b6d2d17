#pragma once

#include <cstdint>
#include <optional>

#include "engine/gps/nav_fix.h"
#include "engine/guidance/route_simulator.h"
#include "mapdb/projection/map_projection.h"

namespace tarnwick {

// Stands in for the GPS receiver in the demonstration: a drive along a route, in real time.
class CRouteSimulation : public CObject {
 public:
  // Without a route it does not run, and answers like a receiver that has not been heard yet.
  void Start(const ObjectRef<CMapDatabase>& map, const ObjectRef<CRouteResult>& route);
  // Drives on by the time since the previous call. The state always; the fix, and true, when
  // running.
  bool GetFix(GpsState& state, NavFix& fix);
  // The time until the next fix is not driven.
  void ResetClock() { last_tick_.reset(); }
  // How often the drive has started over at the departure since Start.
  int32_t GetLap() const { return simulator_.GetLap(); }

 private:
  CMapProjection projection_;
  CRouteSimulator simulator_;
  bool running_ = false;
  std::optional<uint32_t> last_tick_;
};

}  // namespace tarnwick
