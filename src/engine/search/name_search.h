#pragma once

#include <optional>

#include "engine/search/search_hit.h"
#include "engine/search/search_progress.h"

namespace tarnwick {

// The order in which the index is listed: by name number, which is alphabetical, then area and
// kind.
int CompareNameIndexRecords(const NameIndexRecord& a, const NameIndexRecord& b);

// Finds the objects of one kind in an area of the map's name index, page by page. Every page scans
// the whole range and keeps only its own hits, so memory does not grow with the map.
class CNameSearch : public CObject {
 public:
  void Start(const ObjectRef<CAdminAreaSection>& section, int32_t kind, int32_t area_id,
             const String& text);

  // How many steps a page takes.
  int32_t CountRange() const { return end_ - first_; }
  SearchPage Fetch(CSearchProgress& progress);

 private:
  bool Matches(const NameIndexRecord& record) const;

  ObjectRef<CAdminAreaSection> section_;
  int32_t area_id_ = 0;
  CStringArray words_;
  int32_t first_ = 0;  // the range of the index
  int32_t end_ = 0;
  std::optional<NameIndexRecord> resume_after_;
};

}  // namespace tarnwick
