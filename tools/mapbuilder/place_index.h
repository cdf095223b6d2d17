// Gathers what the map's place section holds while the layers are written: the tree of areas with
// their rectangles, and the names to search.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "mapdb/places/admin_area_section.h"
#include "mapsource/map_source.h"

namespace tarnwick {

class PlaceIndex {
 public:
  // Numbers the places in pre-order below a root, which is area 0.
  explicit PlaceIndex(const MapSource& source);

  int AreaOf(int place) const { return area_of_place_.at(place); }
  // Around everything that was included.
  const Rect& MapBounds() const { return areas_.front().bounds; }

  // Grows the rectangles of the area and of those above it.
  void Include(int area, const Rect& bounds);
  // Lists a feature under a UTF-8 name, the largest feature first. Of those without a name, only
  // administrative areas are listed.
  void File(int kind, int area, const std::string& name, int32_t feature, uint64_t size = 0);

  void Write(CAdminAreaSection& section) const;

 private:
  struct Area {
    std::string name;
    int parent = NO_AREA;
    Rect bounds = EMPTY_BOUNDS;
  };
  struct Listed {
    int32_t feature;
    uint64_t size;
  };

  int AddArea(const std::string& name, int parent);
  // Returns the number of each name.
  std::map<std::string, int32_t> WriteNames(CStringPool& pool) const;

  std::vector<Area> areas_;
  std::unordered_map<int, int> area_of_place_;
  std::map<std::tuple<int, int, std::string>, std::vector<Listed>> records_;  // kind, area, name
};

}  // namespace tarnwick
