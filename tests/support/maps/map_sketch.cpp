/*
 * Turns shapes drawn in metres into a map source in degrees. Drawing calls send their points
 * through Trace, which projects them and widens the drawn extent, and append a record to the
 * public source. Road also numbers its two ends, so that roads sharing an end position share a
 * node. Finish comes last and works on a copy: it adds a cell if there are no places, then settles
 * the features that name none.
 */
#include "support/maps/map_sketch.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/math.h"
#include "mapbuilder/map_frame.h"

namespace tarnwick {
namespace {

constexpr double DEFAULT_CELL_MARGIN = 500;

// Even-odd rule: an odd number of edges crossed on the way to greater longitudes means inside.
// Comparing both ends with the same strict test counts a corner at the point's latitude once where
// the ring passes through it, and skips level edges, which would divide by zero.
bool Encloses(const SourceRing& ring, LonLat p) {
  bool inside = false;
  // Starting from the last point closes the ring, so the first need not be repeated.
  LonLat a = ring.back();
  for (const LonLat b : ring) {
    const bool spans = (a.lat > p.lat) != (b.lat > p.lat);
    if (spans && p.lon < std::lerp(a.lon, b.lon, (p.lat - a.lat) / (b.lat - a.lat))) {
      inside = !inside;
    }
    a = b;
  }
  return inside;
}

// The first cell that holds the middle of the points, else the first cell of all.
int CellOf(const std::vector<LonLat>& points, const std::vector<SourcePlace>& places) {
  // The mean of the points, not the centre of their extent: longitudes 0, 1 and 8 give 3, not 4.
  LonLat middle;
  for (const LonLat p : points) {
    middle = {middle.lon + p.lon / points.size(), middle.lat + p.lat / points.size()};
  }
  std::optional<int> first;
  for (const SourcePlace& place : places) {
    if (place.outline.empty()) continue;
    if (Encloses(place.outline[0][0], middle)) return place.id;
    if (!first) first = place.id;
  }
  // Throws if no place has an outline, as in a sketch of regions alone.
  return first.value();
}

}  // namespace

MapSketch::MapSketch(LonLat origin) : cone_(ConeAround(origin, 0)) {
  lambert_.SetParameters(cone_);
  lambert_.SetTolerance(1e-13);
}

LonLat MapSketch::Degrees(Metres position) const {
  // The middle of the map unit, so that projecting it again cannot fall into the next one.
  const auto snapped = [](double metres) { return (std::round(metres * 10) + 0.5) / 10; };
  // Northing grows northwards, hence the minus on y. An x of 12.34 rounds to 123 tenths and lands
  // at 12.35.
  const GeoPoint radians = lambert_.Inverse(cone_.false_easting + snapped(position.x),
                                            cone_.false_northing + snapped(-position.y));
  return {radians.longitude * 180 / PI, radians.latitude * 180 / PI};
}

std::vector<LonLat> MapSketch::Trace(const std::vector<Metres>& points) {
  std::vector<LonLat> degrees;
  for (const Metres p : points) {
    north_west_ = {std::min(north_west_.x, p.x), std::min(north_west_.y, p.y)};
    south_east_ = {std::max(south_east_.x, p.x), std::max(south_east_.y, p.y)};
    degrees.push_back(Degrees(p));
  }
  return degrees;
}

int MapSketch::NodeAt(LonLat position) {
  // Comparing doubles exactly works because ends are snapped first: 199.98 and 200.02 both become
  // 200.05. A known position keeps its number.
  return nodes_.try_emplace({position.lon, position.lat}, nodes_.size() + 1).first->second;
}

std::vector<Metres> MapSketch::Box(Metres north_west, Metres south_east) {
  return {north_west, {south_east.x, north_west.y}, south_east, {north_west.x, south_east.y}};
}

int MapSketch::Region(const std::string& name, std::optional<int> parent) {
  source.places.push_back({static_cast<int>(source.places.size()) + 1, parent, name});
  return source.places.back().id;
}

int MapSketch::Cell(const std::string& name, Metres north_west, Metres south_east,
                    std::optional<int> parent) {
  const int id = Region(name, parent);
  // Region has just appended this place, so it is the last one.
  source.places.back().outline = {{Trace(Box(north_west, south_east))}};
  return id;
}

int MapSketch::Road(const std::vector<Metres>& points, SourceRoad details) {
  details.id = static_cast<int>(source.roads.size()) + 1;
  details.points = Trace(points);
  details.from = NodeAt(details.points.front());
  details.to = NodeAt(details.points.back());
  source.roads.push_back(details);
  return details.id;
}

DirectedRoads MapSketch::Street(const std::vector<Metres>& points, const SourceRoad& details) {
  DirectedRoads roads;
  // Three points give two roads; a single point gives none.
  for (size_t i = 1; i < points.size(); ++i) {
    roads.push_back(Road({points[i - 1], points[i]}, details));
  }
  return roads;
}

void MapSketch::Green(const std::string& name, const std::vector<Metres>& outline) {
  source.areas.push_back({.cover = Cover::GREEN, .name = name, .polygon = {Trace(outline)}});
}

void MapSketch::Water(const std::string& name, const std::vector<Metres>& outline) {
  source.areas.push_back({.cover = Cover::WATER, .name = name, .polygon = {Trace(outline)}});
}

void MapSketch::Poi(const std::string& name, int category, Metres position) {
  source.pois.push_back({.name = name, .category = category, .position = Trace({position})[0]});
}

void MapSketch::Town(const std::string& name, int rank, Metres position) {
  source.towns.push_back({.name = name, .rank = rank, .position = Trace({position})[0]});
}

MapSource MapSketch::Finish() const {
  MapSketch done = *this;
  if (source.places.empty()) {
    // A lone road from (0, 0) to (200, 0) gets a cell from (-500, -500) to (700, 500).
    done.Cell(DEFAULT_CELL_NAME,
              {north_west_.x - DEFAULT_CELL_MARGIN, north_west_.y - DEFAULT_CELL_MARGIN},
              {south_east_.x + DEFAULT_CELL_MARGIN, south_east_.y + DEFAULT_CELL_MARGIN});
  }
  const auto settle = [&](int& place, const std::vector<LonLat>& points) {
    // Place ids count from 1, which leaves 0 for a feature that names none.
    if (place == 0) place = CellOf(points, done.source.places);
  };
  for (SourceRoad& road : done.source.roads) settle(road.place, road.points);
  for (SourceArea& area : done.source.areas) settle(area.place, area.polygon[0]);
  for (SourcePoi& poi : done.source.pois) settle(poi.place, {poi.position});
  for (SourceTown& town : done.source.towns) settle(town.place, {town.position});
  return std::move(done.source);
}

}  // namespace tarnwick
