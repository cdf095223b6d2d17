#pragma once

#include "engine/search/poi_geography.h"
#include "foundation/containers/array.h"

namespace tarnwick {

struct PoiHit {
  String name;
  int32_t distance = 0;  // in map units
  int32_t number = 0;    // a point number of the map, or the id of a user POI
  int32_t area_id = -1;
  Point point;
  bool is_user_poi = false;
};

using CPoiHitArray = CVector<PoiHit>;

// Finds the POIs of one category around a position, the map's and the user's together.
class CObjectSearch : public CObject {
 public:
  // Half the side of the square that is searched: 100 km.
  static constexpr int32_t REACH = 1'000'000;

  void SetMap(const ObjectRef<CMapDatabase>& map);

  // Nearest first. Names must match the words of `text`.
  CPoiHitArray Run(Point position, int32_t category, const String& text) const;

 private:
  struct Query {
    Point position;
    Rect square;
    int32_t category = 0;
    CStringArray words;
  };

  void FindUserPois(const Query& query, CPoiHitArray& hits) const;
  void FindMapPoints(const Query& query, CPoiHitArray& hits) const;

  ObjectRef<CMapDatabase> map_;
  CPoiGeography geography_;
};

}  // namespace tarnwick
