// Choosing a map's projection and bounds.
#pragma once

#include <optional>

#include "mapdb/projection/map_projection.h"
#include "mapsource/map_source.h"

namespace tarnwick {

// A cone on the WGS 84 ellipsoid for a map around `centre` that spans so many degrees of latitude.
// The bounds are left empty.
ProjectionValues ConeAround(LonLat centre, double latitude_span);

// The cone, or one that suits the source, with bounds so wide that every point of the source falls
// inside the map's square. Throws SourceError when no bounds do.
ProjectionParams FrameSource(const MapSource& source, const std::optional<ProjectionValues>& cone);

inline Point ToMapUnits(const CMapProjection& projection, LonLat position) {
  return projection.DegreesToMap(position.lon, position.lat);
}

}  // namespace tarnwick
