// What the checks of one map share. The layers are checked first, as that gathers their features.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "mapcheck/map_checker.h"
#include "mapdb/places/tile_directory.h"

namespace tarnwick {

struct SeenFeature {
  int layer = 0;
  int32_t tile = 0;
  // Of an area or a point, only the name and the two areas, which are the same.
  PolylineAttributes attributes;
  int category = 0;
  CPairArray points;
};

struct Inspection {
  static constexpr size_t MOST_FAULTS = 50;

  // Notes "<subject> <number>: <fault>" unless `sound`, which it returns.
  bool Expect(bool sound, const char* subject, int64_t number, const char* fault) {
    if (!sound && faults.size() < MOST_FAULTS) {
      faults.push_back(subject + (" " + std::to_string(number)) + ": " + fault);
    }
    return sound;
  }

  CMapDatabase& map;
  bool whole;
  std::array<std::vector<SeenFeature>, TILE_GROUP_COUNT> features;  // by their map-wide numbers
  std::vector<std::string> faults;
};

void CheckLayers(Inspection& inspection);
void CheckRoads(Inspection& inspection);
void CheckPlaces(Inspection& inspection);

}  // namespace tarnwick
