#pragma once

namespace tarnwick {

// Lists the POI categories and lets the user add, modify and suppress them. Changes reach the
// category model at once, so ids of POIs kept from before may be stale afterwards.
void RunPoiTypesDialog();

}  // namespace tarnwick
