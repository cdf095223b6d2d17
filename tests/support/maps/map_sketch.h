// A small map source drawn by hand, in metres: x east and y SOUTH, as on the map itself. Distances
// arrive in the map exactly, to a tenth of a metre.
//
//   MapSketch sketch;
//   const int high = sketch.Road({{0, 0}, {200, 0}}, {.road_class = 3, .name = "High Street"});
//   const int lane = sketch.Road({{200, 0}, {200, -150}}, {.travel = Travel::FORWARD});
//   sketch.source.banned_turns = {{high, lane}};
//   TestMap map(sketch);  // test_map.h
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mapdb/projection/lambert_projection.h"
#include "mapsource/map_source.h"

namespace tarnwick {

struct Metres {
  double x = 0;
  double y = 0;
};

class MapSketch {
 public:
  // Of the cell that a sketch without cells gets, which reaches 500 m beyond all that is drawn.
  static constexpr char DEFAULT_CELL_NAME[] = "Testville";

  // (0, 0) lies at `origin`, where north is straight up.
  explicit MapSketch(LonLat origin = {3, 46});

  // A country or region, and a rectangular cell. They return the place's id; ids count from 1, and
  // are the map's area ids when each place is followed by all those below it.
  int Region(const std::string& name, std::optional<int> parent = {});
  int Cell(const std::string& name, Metres north_west, Metres south_east,
           std::optional<int> parent = {});

  // Returns the road's id, counted from 1. Roads meet where their first or last points coincide,
  // and nowhere else. The id, nodes and points of `details` are filled in; its class is 8 unless
  // given. As for all features, the cell is the first that holds its middle, unless one is named.
  int Road(const std::vector<Metres>& points, SourceRoad details = {});
  // One road from each point to the next, so that others can join at all of them.
  DirectedRoads Street(const std::vector<Metres>& points, const SourceRoad& details = {});

  void Green(const std::string& name, const std::vector<Metres>& outline);
  void Water(const std::string& name, const std::vector<Metres>& outline);
  void Poi(const std::string& name, int category, Metres position);
  void Town(const std::string& name, int rank, Metres position);

  // The corners of a rectangle, for an outline.
  static std::vector<Metres> Box(Metres north_west, Metres south_east);

  LonLat Degrees(Metres position) const;
  const ProjectionValues& Cone() const { return cone_; }
  // The source with every feature in its cell.
  MapSource Finish() const;

  // For turns, signs, forks, the view and whatever else has no call above.
  MapSource source = {.name = "World"};

 private:
  std::vector<LonLat> Trace(const std::vector<Metres>& points);
  int NodeAt(LonLat position);

  ProjectionValues cone_;
  CLambertProjection lambert_;
  std::map<std::pair<double, double>, int> nodes_;
  Metres north_west_;  // of all that is drawn, and the origin
  Metres south_east_;
};

}  // namespace tarnwick
