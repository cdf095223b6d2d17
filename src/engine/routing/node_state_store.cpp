/*
 * Turns the next id of a route into one byte and back by counting round the ring at the segment's
 * end. EncodeNext and GetNext both number the ids with ListFollowers, so a stored byte keeps its
 * meaning only while that order stays the same. Bind has to come first, since it sets the counts
 * by which ids are mapped to bytes.
 */
#include "engine/routing/node_state_store.h"

#include <algorithm>

#include "mapdb/roads/road_network.h"

namespace tarnwick {

void CNodeStateStore::Bind(const CRoadNetwork& roads, const ObjectRef<CFileStream>& file,
                           int64_t offset, int32_t max_buffers) {
  roads_ = &roads;
  segment_count_ = roads.SegmentArrayCount();
  alias_count_ = roads.AliasCount();
  pages_.Init(file, offset, IdCount() + 1, max_buffers);  // id 0 has a byte too
}

bool CNodeStateStore::Release() {
  roads_ = nullptr;
  segment_count_ = alias_count_ = 0;
  return pages_.Close();
}

uint8_t CNodeStateStore::EncodeNext(int32_t id, int32_t next) const {
  const bool alias = next > segment_count_;
  ListFollowers(id, alias);
  const int position = followers_.IndexOf(next);
  const int state = (alias ? FIRST_ALIAS_STATE : 0) + position;
  const int limit = alias ? STATE_ROOT : FIRST_ALIAS_STATE;
  // The position needs its own test: -1 for an alias would give 128 - 1 = 127, which passes the
  // limit and reads back as a plain position.
  return position >= 0 && state < limit ? static_cast<uint8_t>(state) : STATE_UNREACHED;
}

int32_t CNodeStateStore::GetNext(int32_t id) {
  const uint8_t state = GetByte(id);
  if (state >= STATE_ROOT) return NO_NEXT;
  ListFollowers(id, state >= FIRST_ALIAS_STATE);
  // Undoes both ranges: 5 stays 5, and 131 becomes alias position 3.
  const int position = state % FIRST_ALIAS_STATE;
  return position < followers_.Count() ? followers_[position] : NO_NEXT;
}

// The order is reversed so that a search, which walks the ring from the follower on, finds each
// member's state by counting.
void CNodeStateStore::ListFollowers(int32_t id, bool aliases) const {
  const int32_t far_end = -roads_->ResolveAlias(id);
  followers_.Clear();
  roads_->WalkRing(far_end, roads_->NextAroundNode(far_end),
                   [&](int32_t member, const SegmentRecord&) { followers_.Append(member); });
  std::reverse(followers_.begin(), followers_.end());
  if (!aliases) return;

  // Moved out because followers_ is filled again while the members are read.
  const CIntArray members = std::move(followers_);
  followers_ = {};
  for (const int32_t member : members) followers_.AppendAll(roads_->FindAliases(member).Span());
}

}  // namespace tarnwick
