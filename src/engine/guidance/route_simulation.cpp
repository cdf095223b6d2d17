/*
 * Produces the fixes of a simulated drive in the form that a receiver's fixes take. Start binds
 * the map's projection and the route; each GetFix then advances the simulator by the ticks since
 * the last call and converts its map position to degrees.
 */
#include "engine/guidance/route_simulation.h"

#include "mapdb/map_database.h"
#include "platform/clock.h"

namespace tarnwick {
namespace {

constexpr int32_t SIMULATED_SATELLITES = 7;

}  // namespace

void CRouteSimulation::Start(const ObjectRef<CMapDatabase>& map,
                             const ObjectRef<CRouteResult>& route) {
  running_ = route && !route->elements.IsEmpty();
  if (!running_) return;
  projection_.Attach(*map);
  simulator_.SetRoute(map, route);
  ResetClock();
}

bool CRouteSimulation::GetFix(GpsState& state, NavFix& fix) {
  state = running_ ? GPS_STATE_RECEIVING : GPS_STATE_PORT_OPEN;
  if (!running_) return false;

  const uint32_t now = OsTickCount();
  // The first call after Start or ResetClock has no last tick and advances by 0 ms. The unsigned
  // difference survives a wrap of the counter: from 0xFFFFFFFB to 5 is 10 ms.
  const VehicleState vehicle = simulator_.Advance(now - last_tick_.value_or(now));
  last_tick_ = now;

  const GeoPoint degrees = projection_.MapToDegrees(vehicle.position);
  const GpsFix reported = {.valid = true,
                           .longitude = degrees.longitude,
                           .latitude = degrees.latitude,
                           .satellites_valid = true,
                           .satellites_used = SIMULATED_SATELLITES,
                           .moving = true,
                           .speed = vehicle.speed,
                           .course = vehicle.course};
  fix = {reported, true, vehicle.position};
  return true;
}

}  // namespace tarnwick
