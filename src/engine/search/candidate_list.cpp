/*
 * Turns a page of hits into rows held in three parallel arrays: labels, flags and member records.
 * SetResults stores the hits and SetGrouping changes how they are shown; both go through Rebuild,
 * which makes the arrays anew. The hits are kept so that grouping can change without another
 * search.
 */
#include "engine/search/candidate_list.h"

#include "engine/search/area_tree.h"
#include "engine/search/result_labels.h"
#include "foundation/core/text.h"

namespace tarnwick {

CCandidateList::CCandidateList(const ObjectRef<CMapDatabase>& map) : map_(map) {
  geography_.Attach(map);
}

void CCandidateList::SetResults(CSearchHitArray hits, bool group) {
  hits_ = std::move(hits);
  group_ = group;
  Rebuild();
}

void CCandidateList::SetGrouping(bool group) {
  if (std::exchange(group_, group) != group) Rebuild();
}

CCandidateList::LocatedPoi CCandidateList::LocateUserPoi(int candidate) const {
  // A flagged row has exactly one member, the id of the user's POI in the store.
  const Poi poi = GetUserPoiStore()->GetPoi(members_[candidate][0]);
  return {geography_.Project(poi.position), poi.category};
}

void CCandidateList::Rebuild() {
  labels_.Clear();
  flags_.Clear();
  members_.Clear();
  const CAdminAreaTable& areas = map_->GetAdminSection().GetAreaTable();
  for (int next = 0; next < hits_.Count();) {
    const SearchHit& first = hits_[next++];
    CIntArray members = {first.record};
    int32_t area_id = first.area_id;
    for (; next < hits_.Count() && JoinsPrevious(next); ++next) {
      members.Append(hits_[next].record);
      // The area can only stay or move up the tree as hits join.
      area_id = CommonArea(areas, area_id, hits_[next].area_id);
    }
    labels_.Append(PlaceLabel(areas, first.name, area_id));
    flags_.Append(first.is_user_poi);
    members_.Append(std::move(members));
  }
}

// Needs a hit above 0, which Rebuild ensures by stepping past the first hit of a run.
bool CCandidateList::JoinsPrevious(int hit) const {
  const SearchHit& previous = hits_[hit - 1];
  return group_ && !previous.is_user_poi && !hits_[hit].is_user_poi &&
         StrCollate(hits_[hit].name, previous.name) == 0;
}

}  // namespace tarnwick
