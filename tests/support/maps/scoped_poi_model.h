#pragma once

#include <cmath>

#include "engine/preferences/preferences.h"
#include "mapdb/poi/poi_category_model.h"
#include "mapsource/map_source.h"
#include "support/temp_folder.h"

namespace tarnwick {

// The program's POI category model on a file of its own, with default preferences.
class ScopedPoiModel {
 public:
  ScopedPoiModel() {
    GetPreferences() = {};
    Open();
  }
  ~ScopedPoiModel() {
    DestroyPoiCategoryModel();
    GetPreferences() = {};
  }

  CPoiCategoryModel* operator->() const { return GetPoiCategoryModel().Get(); }

  // As when the program ends and starts again.
  void Restart() {
    DestroyPoiCategoryModel();
    Open();
  }

  static Point Position(LonLat degrees) {
    return {static_cast<int32_t>(std::lround(degrees.lon * POI_UNITS_PER_DEGREE)),
            static_cast<int32_t>(std::lround(degrees.lat * POI_UNITS_PER_DEGREE))};
  }

 private:
  void Open() {
    Preferences& preferences = GetPreferences();
    CreatePoiCategoryModelObject({&preferences.routeSettings.poiVisibilityMask,
                                  &preferences.placeSearchKind, &preferences.poiSearchKind},
                                 folder_.Path("PPOIs.POI"));
  }

  TempFolder folder_;
};

}  // namespace tarnwick
