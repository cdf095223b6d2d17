// The texts of the rows that searches list.
#pragma once

#include "mapdb/places/admin_area_table.h"

namespace tarnwick {

// The area and all above it, as in " (Town/Region/Country/World)"; empty for -1 and for an area
// that the map lacks.
String FormatAdminPath(const CAdminAreaTable& areas, int32_t area_id);

inline String PlaceLabel(const CAdminAreaTable& areas, const String& name, int32_t area_id) {
  return name + FormatAdminPath(areas, area_id);
}

// "263 m" up to a kilometre, and then "1.3 km".
String FormatDistance(int32_t metres);

// The coarser the further: "5 m", "275 m", "1.1 km", "12 km".
String FormatPoiHitDistance(int32_t metres);

}  // namespace tarnwick
