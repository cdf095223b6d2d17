#pragma once

#include "engine/search/name_search.h"
#include "engine/search/user_poi_search.h"
#include "foundation/containers/tree_array.h"

namespace tarnwick {

// One search by name, over the map's index and the user's POIs together. The map must stay open
// while pages are fetched.
class CSearchQuery : public CObject {
 public:
  // Discards the previous search.
  void Start(const ObjectRef<CMapDatabase>& map, int32_t kind, int32_t area_id, const String& text);

  // Up to SEARCH_PAGE_SIZE hits; a later page begins with the last hit of the one before. It shows
  // its progress, and after a Cancel the same page can be fetched again.
  SearchPage Fetch();

 private:
  // The hits that a source has delivered and no page has taken yet.
  struct Supply {
    // With a full page in store, the merge cannot run dry before the page is done.
    bool IsLow() const { return active && hits.Count() < SEARCH_PAGE_SIZE; }
    bool HasMore() const { return active || !hits.IsEmpty(); }
    // False for a cancelled page.
    bool Take(const SearchPage& page);

    bool active = false;
    CTreeArray<SearchHit> hits;
  };

  // False when cancelled.
  bool Refill();

  CNameSearch name_search_;
  CUserPoiSearch poi_search_;
  Supply names_;
  Supply pois_;
  std::optional<SearchHit> last_hit_;
};

}  // namespace tarnwick
