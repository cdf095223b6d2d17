/*
 * Takes the receiver's fix and adds its place on the attached map.
 */
#include "engine/gps/gps_locator.h"

#include "engine/gps/gps_receiver.h"
#include "mapdb/map_database.h"

namespace tarnwick {

void CGpsLocator::SetMap(const ObjectRef<CMapDatabase>& map) {
  projection_.Attach(*map);
  has_map_ = true;
}

bool CGpsLocator::GetFix(GpsState& state, NavFix& fix) const {
  state = GPS_STATE_OFF;
  // Existence comes first, because GetGpsReceiver asserts it; without a receiver the state stays
  // off.
  if (!GpsReceiverExists() || !GetGpsReceiver().GetFix(state, fix)) return false;
  fix.on_map = has_map_ && projection_.GetBounds().Contains(fix.longitude, fix.latitude);
  // Written only for a fix within the map's bounds, so check `on_map` before using it.
  if (fix.on_map) fix.position = projection_.DegreesToMap(fix.longitude, fix.latitude);
  return true;
}

}  // namespace tarnwick
