/*
 * Merges two alphabetical streams of hits, from the map's names and from the user's POIs, into
 * pages. Start decides which sources take part. Each Fetch first tops up the supplies that hold
 * less than a page, then takes the smaller front hit until the page is full or both are empty.
 */
#include "engine/search/search_query.h"

#include "foundation/core/text.h"

namespace tarnwick {

bool CSearchQuery::Supply::Take(const SearchPage& page) {
  for (const SearchHit& hit : page.hits) hits.Append(hit);
  active = page.more;
  return !page.WasCancelled();
}

void CSearchQuery::Start(const ObjectRef<CMapDatabase>& map, int32_t kind, int32_t area_id,
                         const String& text) {
  names_.hits.Clear();
  names_.active = kind >= 0;
  if (names_.active) name_search_.Start(&map->GetAdminSection(), kind, area_id, text);

  pois_.hits.Clear();
  // A negative kind searches POIs alone and is passed on unchanged. From SEARCH_POI_FIRST on, both
  // sources run, and SEARCH_POI_FIRST + 2 becomes POI category 2.
  pois_.active = kind < 0 || kind >= SEARCH_POI_FIRST;
  if (pois_.active)
    poi_search_.Start(map, kind < 0 ? kind : kind - SEARCH_POI_FIRST, area_id, text);

  last_hit_.reset();
}

SearchPage CSearchQuery::Fetch() {
  if (!Refill()) return {.more = true};

  SearchPage page;
  // The repeated hit takes a place, so a later page brings at most SEARCH_PAGE_SIZE - 1 new ones.
  if (last_hit_) page.hits.Append(*last_hit_);
  while (page.hits.Count() < SEARCH_PAGE_SIZE && !(names_.hits.IsEmpty() && pois_.hits.IsEmpty())) {
    // Of equal names, the map's comes first.
    const bool poi_first =
        names_.hits.IsEmpty() ||
        (!pois_.hits.IsEmpty() && StrCollate(names_.hits.At(0).name, pois_.hits.At(0).name) > 0);
    page.hits.Append((poi_first ? pois_ : names_).hits.TakeAt(0));
  }
  if (!page.hits.IsEmpty()) last_hit_ = page.hits.Last();
  page.more = names_.HasMore() || pois_.HasMore();
  return page;
}

bool CSearchQuery::Refill() {
  CSearchProgress progress;
  progress.SetTotal(int64_t{names_.IsLow() ? name_search_.CountRange() : 0} +
                    (pois_.IsLow() ? poi_search_.GetCandidateCount() : 0));
  if (names_.IsLow() && !names_.Take(name_search_.Fetch(progress))) return false;
  // If this source is cancelled, the names just taken stay in their supply for the next Fetch.
  return !pois_.IsLow() || pois_.Take(poi_search_.Fetch(progress));
}

}  // namespace tarnwick
