#pragma once

#include "engine/search/poi_geography.h"
#include "engine/search/search_hit.h"

namespace tarnwick {

// The rows that a page of hits is shown as: one for each hit or, when grouped, one for each run of
// equal names. The user's POIs are never grouped.
class CCandidateList : public CObject {
 public:
  struct LocatedPoi {
    Point point;  // in map units
    int32_t category = 0;
  };

  explicit CCandidateList(const ObjectRef<CMapDatabase>& map);

  void SetResults(CSearchHitArray hits, bool group);
  void SetGrouping(bool group);

  int GetCount() const { return labels_.Count(); }
  // Each a name with the path of the lowest area that holds all its hits.
  const CStringArray& GetNames() const { return labels_; }
  // Whether the candidate is a POI of the user's.
  bool IsFlagged(int candidate) const { return flags_[candidate] != 0; }
  const CByteArray& GetFlags() const { return flags_; }
  // The records of its hits.
  const CIntArray& GetMembers(int candidate) const { return members_[candidate]; }
  // Of a flagged candidate.
  LocatedPoi LocateUserPoi(int candidate) const;

 private:
  void Rebuild();
  bool JoinsPrevious(int hit) const;

  ObjectRef<CMapDatabase> map_;
  CPoiGeography geography_;
  CSearchHitArray hits_;
  bool group_ = false;
  CStringArray labels_;
  CByteArray flags_;
  CVector<CIntArray> members_;
};

}  // namespace tarnwick
