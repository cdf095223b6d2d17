#pragma once

#include <optional>

#include "engine/search/poi_geography.h"
#include "engine/search/search_hit.h"
#include "engine/search/search_progress.h"

namespace tarnwick {

// By name, then by record.
int CompareSearchHits(const SearchHit& a, const SearchHit& b);

// Finds the user's POIs of one category in an area of the map, page by page.
class CUserPoiSearch : public CObject {
 public:
  void Start(const ObjectRef<CMapDatabase>& map, int32_t category, int32_t area_id,
             const String& text);

  // How many steps a page takes.
  int32_t GetCandidateCount() const { return candidate_count_; }
  SearchPage Fetch(CSearchProgress& progress);

 private:
  // The hit for a POI that belongs on this page or a later one.
  std::optional<SearchHit> Visit(const CPoiTree& tree, int32_t id) const;

  ObjectRef<CMapDatabase> map_;
  CPoiGeography geography_;
  int32_t category_ = 0;
  int32_t area_id_ = 0;
  CStringArray words_;
  Rect rect_;  // around the area, in POI units
  int32_t candidate_count_ = 0;
  std::optional<SearchHit> resume_after_;
};

}  // namespace tarnwick
