#include "mapbuilder/map_frame.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

constexpr double WGS84_SEMI_MAJOR_AXIS = 6378137;
constexpr double WGS84_ECCENTRICITY = 0.0818191908426;
// Plane coordinates are cut toward zero, so zero is kept far from the map.
constexpr double FALSE_ORIGIN_METRES = 1e7;

// In degrees. The first is some 500 metres, within which a position still counts as on the map.
constexpr double FIRST_MARGIN = 0.005;
constexpr double MARGIN_GROWTH = 1.5;
constexpr double LAST_LATITUDE = 89;
constexpr double WIDEST_SPAN = 120;

template <typename Visit>
void ForEachPosition(const MapSource& source, Visit visit) {
  const auto visit_polygon = [&](const SourcePolygon& polygon) {
    for (const SourceRing& ring : polygon) std::ranges::for_each(ring, visit);
  };
  for (const SourcePlace& place : source.places)
    std::ranges::for_each(place.outline, visit_polygon);
  for (const SourceArea& area : source.areas) visit_polygon(area.polygon);
  for (const SourceRoad& road : source.roads) std::ranges::for_each(road.points, visit);
  for (const SourcePoi& poi : source.pois) visit(poi.position);
  for (const SourceTown& town : source.towns) visit(town.position);
  if (source.view) visit(source.view->centre);
}

GeoBounds DegreeBounds(const MapSource& source) {
  GeoBounds bounds = {INFINITY, INFINITY, -INFINITY, -INFINITY};
  ForEachPosition(source, [&](LonLat p) {
    bounds = {std::min(bounds.west, p.lon), std::min(bounds.south, p.lat),
              std::max(bounds.east, p.lon), std::max(bounds.north, p.lat)};
  });
  return bounds;
}

// Short decimals are read back from the map exactly as they were written.
double Rounded(double degrees) {
  constexpr double STEPS_PER_DEGREE = 1e4;
  return std::round(degrees * STEPS_PER_DEGREE) / STEPS_PER_DEGREE;
}

}  // namespace

ProjectionValues ConeAround(LonLat centre, double latitude_span) {
  // Parallels that mirror each other in the equator define no cone.
  const double middle = std::copysign(std::max(std::abs(centre.lat), 1.0), centre.lat);
  // The scale errs least with the parallels a sixth of the span from the map's edges.
  const double offset = std::max(latitude_span / 3, 0.05);
  return {.semi_major_axis = WGS84_SEMI_MAJOR_AXIS,
          .eccentricity = WGS84_ECCENTRICITY,
          .false_easting = FALSE_ORIGIN_METRES,
          .false_northing = FALSE_ORIGIN_METRES,
          .central_meridian = Rounded(centre.lon),
          .origin_latitude = Rounded(centre.lat),
          .first_parallel = Rounded(middle - offset),
          .second_parallel = Rounded(middle + offset)};
}

ProjectionParams FrameSource(const MapSource& source, const std::optional<ProjectionValues>& cone) {
  const GeoBounds tight = DegreeBounds(source);
  ProjectionValues values = cone.value_or(ConeAround(
      {(tight.west + tight.east) / 2, (tight.south + tight.north) / 2}, tight.north - tight.south));
  CLambertProjection lambert;
  lambert.SetParameters(values);
  Rect needed = EMPTY_BOUNDS;
  ForEachPosition(
      source, [&](LonLat p) { needed = RectUnion(needed, lambert.ProjectToTenths(p.lon, p.lat)); });

  // The square hangs on two corners of the bounds only, and the parallels bend away between them.
  // Only the sides that fall short move: moving the others would turn the corners further inward.
  GeoBounds margins = {FIRST_MARGIN, FIRST_MARGIN, FIRST_MARGIN, FIRST_MARGIN};
  for (;;) {
    const GeoBounds bounds = {
        Rounded(tight.west - margins.west), Rounded(tight.south - margins.south),
        Rounded(tight.east + margins.east), Rounded(tight.north + margins.north)};
    if (bounds.south < -LAST_LATITUDE || bounds.north > LAST_LATITUDE ||
        std::max(bounds.east - bounds.west, bounds.north - bounds.south) > WIDEST_SPAN) {
      throw SourceError("the source covers too much of the globe for one map");
    }
    const Point south_west = lambert.ProjectToTenths(bounds.west, bounds.south);
    const Point north_east = lambert.ProjectToTenths(bounds.east, bounds.north);
    if (south_west.x >= needed.x0) {
      margins.west *= MARGIN_GROWTH;
    } else if (south_west.y <= needed.y1) {
      margins.south *= MARGIN_GROWTH;
    } else if (north_east.x <= needed.x1) {
      margins.east *= MARGIN_GROWTH;
    } else if (north_east.y >= needed.y0) {
      margins.north *= MARGIN_GROWTH;
    } else {
      values.bounds = bounds;
      return ProjectionParams::Encode(values).value();
    }
  }
}

}  // namespace tarnwick
