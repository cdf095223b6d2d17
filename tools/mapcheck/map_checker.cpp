/*
 * Runs the checks over one shared Inspection, layers first because the others look up the features
 * they gather, and returns the noted faults.
 */
#include "mapcheck/map_checker.h"

#include "mapcheck/inspection.h"

namespace tarnwick {

std::vector<std::string> CheckMap(CMapDatabase& map, MapScope scope) {
  Inspection inspection = {map, scope == MapScope::WHOLE};
  CheckLayers(inspection);
  CheckRoads(inspection);
  CheckPlaces(inspection);
  return inspection.faults;
}

}  // namespace tarnwick
