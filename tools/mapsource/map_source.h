// What a map is built from: places, roads and named things in degrees, with no tiles and no
// numbering of the map's own. docs/map-source.md describes the file form. Texts are UTF-8.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarnwick {

// A source that cannot become a map. The message names the feature at fault.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// WGS 84 degrees.
struct LonLat {
  friend bool operator==(LonLat, LonLat) = default;

  double lon = 0;
  double lat = 0;
};

// The outline first, then the holes. A ring runs either way and does not repeat its first point.
using SourceRing = std::vector<LonLat>;
using SourcePolygon = std::vector<SourceRing>;

// A country, region or municipality. One without children is a cell: only cells have outlines,
// and every other feature names the cell that it belongs to.
struct SourcePlace {
  int id = 0;
  std::optional<int> parent;  // none below the root
  std::string name;
  std::vector<SourcePolygon> outline;
};

// Where cars may drive, relative to the order of the road's points.
enum class Travel { BOTH, FORWARD, BACKWARD, CLOSED };
enum class RoadForm { ORDINARY, ROUNDABOUT, ACCESS, EXIT };

// At the road's first and last point; both empty for a side without numbers.
using HouseNumbers = std::array<std::string, 2>;

struct SourceRoad {
  int id = 0;    // unique, from 1
  int from = 0;  // node numbers: roads meet only where they share one
  int to = 0;
  int road_class = 8;  // 0 motorway to 8 smallest
  Travel travel = Travel::BOTH;
  RoadForm form = RoadForm::ORDINARY;
  std::string name;
  std::string number;
  int place = 0;  // the cell on the left
  std::optional<int> right_place;
  HouseNumbers left_numbers;
  HouseNumbers right_numbers;
  std::vector<LonLat> points;
};

enum class Cover { GREEN, WATER };

struct SourceArea {
  Cover cover = Cover::GREEN;
  std::string name;
  int place = 0;
  SourcePolygon polygon;
};

struct SourcePoi {
  std::string name;
  int category = 0;  // 0 to 17
  int place = 0;
  LonLat position;
};

struct SourceTown {
  std::string name;
  int rank = 0;  // 0 hamlet to 3 city
  int place = 0;
  LonLat position;
};

// Road ids in driving order, negative where the road is driven against its points.
using DirectedRoads = std::vector<int>;

struct SourceSign {
  DirectedRoads roads;
  std::string text;  // "first;second"
};

struct SourceView {
  LonLat centre;
  int zoom = 0;
};

struct MapSource {
  std::string name;  // of the root of the place tree
  std::optional<SourceView> view;

  std::vector<SourcePlace> places;
  std::vector<SourceRoad> roads;
  std::vector<SourceArea> areas;
  std::vector<SourcePoi> pois;
  std::vector<SourceTown> towns;

  std::vector<DirectedRoads> banned_turns;   // two or three roads
  std::vector<DirectedRoads> continuations;  // a road and the one that continues it
  std::vector<DirectedRoads> forks;          // the incoming road and two or three branches
  std::vector<SourceSign> signs;
};

}  // namespace tarnwick
