/*
 * Scans all user POIs in the area's rectangle for every page and keeps the first SEARCH_PAGE_SIZE
 * matches that sort after the previous page's last hit. Start fixes the filter and counts the
 * candidates; Fetch drives the scan, and Visit judges one POI. No position in the tree is kept
 * between pages, only that last hit.
 */
#include "engine/search/user_poi_search.h"

#include "engine/search/area_tree.h"
#include "engine/search/search_words.h"
#include "foundation/containers/sorted_tree.h"

namespace tarnwick {

int CompareSearchHits(const SearchHit& a, const SearchHit& b) {
  const int order = StrCollate(a.name, b.name);
  return order != 0 ? order : CompareValues(a.record, b.record);
}

void CUserPoiSearch::Start(const ObjectRef<CMapDatabase>& map, int32_t category, int32_t area_id,
                           const String& text) {
  map_ = map;
  geography_.Attach(map);
  category_ = category;
  area_id_ = area_id;
  words_ = SplitSearchWords(text);
  rect_ = geography_.AreaRect(area_id);
  const ObjectRef<CPoiStore> store = GetUserPoiStore();
  candidate_count_ = store ? store->GetTree().CountInRect(rect_) : 0;
  resume_after_.reset();
}

SearchPage CUserPoiSearch::Fetch(CSearchProgress& progress) {
  const ObjectRef<CPoiStore> store = GetUserPoiStore();
  if (!store) return {};

  SearchPage page;
  CSortedTree<SearchHit> found(REFUSE_DUPLICATES, MakeComparator<SearchHit>(CompareSearchHits));
  const auto visit = [&](int32_t id) {
    if (const std::optional<SearchHit> hit = Visit(store->GetTree(), id)) found.Insert(*hit);
    if (found.Count() <= SEARCH_PAGE_SIZE) return;
    // The set is sorted, so the hit that drops out is the last in order; a later page finds it
    // again.
    found.RemoveAt(SEARCH_PAGE_SIZE);
    page.more = true;
  };
  // A cancelled scan leaves resume_after_ alone, so the next Fetch repeats this page.
  if (!store->GetTree().ForEachInRect(rect_, visit, &progress)) return {.more = true};

  for (const SearchHit& hit : found) page.hits.Append(hit);
  if (!page.hits.IsEmpty()) resume_after_ = page.hits.Last();
  return page;
}

std::optional<SearchHit> CUserPoiSearch::Visit(const CPoiTree& tree, int32_t id) const {
  if (tree.ReadRecord(id).category != category_) return std::nullopt;
  const Poi poi = tree.GetPoi(id);
  SearchHit hit = {.name = poi.name, .record = id, .is_user_poi = true};
  // Equality is refused too, or the previous page's last hit would come back.
  if (resume_after_ && CompareSearchHits(hit, *resume_after_) <= 0) return std::nullopt;
  if (!MatchAllWords(poi.name, words_)) return std::nullopt;
  hit.area_id = geography_.AreaAt(poi.position);
  // The rectangle only encloses the area, so a POI in its corner may belong to a neighbour.
  if (!IsAreaWithin(map_->GetAdminSection().GetAreaTable(), hit.area_id, area_id_))
    return std::nullopt;
  return hit;
}

}  // namespace tarnwick
