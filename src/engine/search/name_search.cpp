/*
 * Lists the objects of one kind within an area whose names match the search words. Start fixes the
 * index range and the words and must come before Fetch. Each Fetch scans that range again and
 * gathers the smallest matches after resume_after_ in a sorted tree, which then becomes the page.
 * The last hit of a page is where the next one resumes.
 */
#include "engine/search/name_search.h"

#include "engine/search/area_tree.h"
#include "engine/search/search_words.h"
#include "foundation/containers/sorted_tree.h"

namespace tarnwick {
namespace {

struct FoundObject {
  NameIndexRecord record;
  int32_t object = 0;
};

// Leaves out the object, so records with equal name, area and kind count as duplicates and give
// one hit.
int CompareFound(const FoundObject& a, const FoundObject& b) {
  return CompareNameIndexRecords(a.record, b.record);
}

}  // namespace

int CompareNameIndexRecords(const NameIndexRecord& a, const NameIndexRecord& b) {
  if (a.name != b.name) return CompareValues(a.name, b.name);
  return a.area_id != b.area_id ? a.area_id - b.area_id : a.kind - b.kind;
}

void CNameSearch::Start(const ObjectRef<CAdminAreaSection>& section, int32_t kind, int32_t area_id,
                        const String& text) {
  section_ = section;
  area_id_ = area_id;
  words_ = SplitSearchWords(text);
  first_ = section->LowerBound(kind, area_id);
  const int32_t last_area = LastDescendantId(section->GetAreaTable(), area_id);
  // Ids are in pre-order, so a subtree is one run of ids. If area 5 has 9 as its last descendant,
  // the range ends where area 10 would begin.
  end_ = std::max(first_, section->LowerBound(kind, last_area + 1));
  resume_after_.reset();
}

SearchPage CNameSearch::Fetch(CSearchProgress& progress) {
  CSortedTree<FoundObject> found(REFUSE_DUPLICATES, MakeComparator<FoundObject>(CompareFound));
  // Once a match has been pushed off the page, nothing after it needs its name read.
  std::optional<NameIndexRecord> dropped;
  for (int32_t object = first_; object < end_; ++object) {
    // Leaves resume_after_ as it was, so a cancelled page can be fetched again without skipping
    // hits.
    if (!progress.Step()) return {.more = true};
    const NameIndexRecord record = section_->ReadIndexRecord(object);
    if (resume_after_ && CompareNameIndexRecords(record, *resume_after_) <= 0) continue;
    if (dropped && CompareNameIndexRecords(record, *dropped) >= 0) continue;
    if (!Matches(record)) continue;
    found.Insert({record, object});
    // The tree holds one match too many, and its greatest goes. Later matches must sort before the
    // dropped one, so the bound only moves down and the page ends up with the smallest.
    if (found.Count() > SEARCH_PAGE_SIZE) dropped = found.RemoveAt(SEARCH_PAGE_SIZE).record;
  }

  // If a match was dropped the page is full, so it cannot be taken for a cancelled one.
  SearchPage page = {.more = dropped.has_value()};
  for (const auto& [record, object] : found) {
    page.hits.Append({section_->GetNamePool().Get(record.name), object, record.area_id});
    resume_after_ = record;
  }
  return page;
}

bool CNameSearch::Matches(const NameIndexRecord& record) const {
  // An area is not listed inside itself.
  if (record.kind == SEARCH_ADMIN_AREA && record.area_id == area_id_) return false;
  return MatchAllWords(section_->GetNamePool().Get(record.name), words_);
}

}  // namespace tarnwick
