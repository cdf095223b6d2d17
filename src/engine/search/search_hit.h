// What the name search looks for, and what it finds.
#pragma once

#include "foundation/containers/array.h"
#include "mapdb/places/admin_area_section.h"

namespace tarnwick {

// The kinds of the map's name index. A negative kind is a category of the user's POIs.
inline constexpr int32_t SEARCH_ADMIN_AREA = SEARCH_KIND_AREA;
inline constexpr int32_t SEARCH_GREEN_SPACE = SEARCH_KIND_GREEN_SPACE;
inline constexpr int32_t SEARCH_WATER = SEARCH_KIND_WATER;
inline constexpr int32_t SEARCH_STREET = SEARCH_KIND_STREET;
inline constexpr int32_t SEARCH_ROAD = SEARCH_KIND_ROAD_NUMBER;
inline constexpr int32_t SEARCH_CITY_CENTRE = SEARCH_KIND_PLACE;
inline constexpr int32_t SEARCH_POI_FIRST = SEARCH_KIND_FIRST_POI;  // plus a built-in category

inline constexpr int SEARCH_PAGE_SIZE = 101;

struct SearchHit {
  friend bool operator==(const SearchHit&, const SearchHit&) = default;

  String name;
  int32_t record = 0;  // an object of the name index, or the id of a user POI
  int32_t area_id = -1;
  bool is_user_poi = false;
};

using CSearchHitArray = CVector<SearchHit>;

// Hits in the order of their names. A cancelled page is empty and has more to come.
struct SearchPage {
  bool WasCancelled() const { return more && hits.IsEmpty(); }

  CSearchHitArray hits;
  bool more = false;
};

}  // namespace tarnwick
