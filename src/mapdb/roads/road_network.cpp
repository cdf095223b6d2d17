/*
 * Stores the road graph as segment records whose links form a ring around each node, and answers
 * which ids lead into a given one. A query takes the stored turn list if the id is an alias or its
 * flag is set, and otherwise derives the list by walking the ring and testing the codes. Writing
 * relies on earlier steps: alias ids build on the final segment count, and turn lists are compared
 * with defaults that need finished rings.
 */
#include "mapdb/roads/road_network.h"

#include <algorithm>

#include "foundation/containers/bisect.h"

namespace tarnwick {

void RotateToCanonicalOrder(CIntArray& ids) {
  // 5, 9, -3, 2 becomes -3, 2, 5, 9. An empty or ascending list stays as it is.
  std::rotate(ids.begin(), std::is_sorted_until(ids.begin(), ids.end()), ids.end());
}

void CRoadNetwork::Create(const ObjectRef<CStore>& store) {
  header_.Create(store);
  segments_.Create(store, STORED_SIZE_OF<SegmentRecord>);
  aliases_.Create(store, sizeof(int32_t));
  turns_.Create(store);
  annotations_.Create(store);
  *header_ = {segments_.Address(), aliases_.Address(), turns_.Address(), annotations_.Address()};
  header_.Save();
}

void CRoadNetwork::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  segments_.Open(store, header_->segments, STORED_SIZE_OF<SegmentRecord>);
  aliases_.Open(store, header_->aliases, sizeof(int32_t));
  turns_.Open(store, header_->turns);
  annotations_.Open(store, header_->annotations);
}

void CRoadNetwork::Close() {
  segments_.Close();
  aliases_.Close();
  turns_.Close();
  annotations_.Close();
  header_.Close();
}

int32_t CRoadNetwork::ReadAlias(int32_t alias) const {
  const auto id = aliases_.Get<int32_t>(alias - FirstAliasId());
  // Zero needs its own test: IndexOf gives -1 for it, which would pass the comparison with the
  // count.
  CheckData(id != 0 && IndexOf(id) < SegmentArrayCount());
  return id;
}

// Bisects to the first match and collects its equal neighbours, so the aliases must ascend by
// target. With 10 segments and targets -4, 7, 7, the aliases of 7 are 12 and 13.
CIntArray CRoadNetwork::FindAliases(int32_t id) const {
  const int32_t count = AliasCount();
  CIntArray found;
  for (int32_t index =
           FirstIndexNotBefore(count, [&](int32_t i) { return aliases_.Get<int32_t>(i) < id; });
       index < count && aliases_.Get<int32_t>(index) == id; ++index) {
    found.Append(FirstAliasId() + index);
  }
  return found;
}

CIntArray CRoadNetwork::NodeRing(int32_t id) const {
  CIntArray members;
  WalkRing(id, NextAroundNode(id),
           [&](int32_t member, const SegmentRecord&) { members.Append(member); });
  RotateToCanonicalOrder(members);
  return members;
}

CIntArray CRoadNetwork::GetSuccessors(int32_t id, bool forward) const {
  if (!forward) {
    CIntArray arriving = NodeRing(id);
    // Members start at the node, so their negatives end there. Negating turns ascending into
    // descending, hence the reversal: -3, 2, 5 becomes -5, -2, 3.
    for (int32_t& member : arriving) member = -member;
    std::reverse(arriving.begin(), arriving.end());
    return arriving;
  }
  // The alias test comes first because HasStoredTurns reads a segment record, which an alias
  // lacks. A missing list means that nothing may enter, as StoreTurns writes no empty ones.
  if (IsAlias(id) || HasStoredTurns(id)) return turns_.Lookup(id).value_or(CIntArray());
  return DefaultSuccessors(id);
}

CIntArray CRoadNetwork::DefaultSuccessors(int32_t id) const {
  const SegmentRecord own = ReadRecord(id);
  CIntArray arriving;
  if (!own.AttributesOf(id).CanBeEntered()) return arriving;
  // The walk leaves out `id` itself, which is why -id, turning round, never appears.
  WalkRing(id, own.NextAroundNode(id), [&](int32_t member, const SegmentRecord& record) {
    if (record.AttributesOf(-member).CanBeLeft()) arriving.Append(-member);
  });
  std::reverse(arriving.begin(), arriving.end());
  RotateToCanonicalOrder(arriving);
  return arriving;
}

int32_t CRoadNetwork::AppendSegment(SegmentAttributes attributes) {
  const int32_t id = SegmentArrayCount() + 1;
  // Flags copied along with the attributes would claim turn lists that this network does not have
  // yet.
  attributes.word &=
      ~(SegmentAttributes::StoredTurnsFlag(id) | SegmentAttributes::StoredTurnsFlag(-id));
  // Each end links to itself, a closed ring of one.
  const SegmentRecord record = {attributes, id, -id};
  CheckData(record.IsValid());
  segments_.Append(record);
  return id;
}

void CRoadNetwork::LinkRing(std::span<const int32_t> members) {
  for (size_t i = 0; i < members.size(); ++i) {
    SetRingLink(members[i], members[(i + 1) % members.size()]);
  }
}

void CRoadNetwork::SetRingLink(int32_t id, int32_t next) {
  SegmentRecord record = ReadRecord(id);
  (id < 0 ? record.last_point_link : record.first_point_link) = next;
  segments_.Set(IndexOf(id), record);
}

int32_t CRoadNetwork::AppendAlias(int32_t id) { return FirstAliasId() + aliases_.Append(id); }

void CRoadNetwork::StoreTurns(int32_t id, std::span<const int32_t> successors) {
  if (!IsAlias(id)) {
    // Order counts: the same ids in another sequence are stored as a list of their own.
    const bool differs = !std::ranges::equal(successors, DefaultSuccessors(id));
    SetStoredTurnsFlag(id, differs);
    if (!differs) return;
  }
  if (!successors.empty()) turns_.Append(id, successors);
}

void CRoadNetwork::SetStoredTurnsFlag(int32_t id, bool stored) {
  SegmentRecord record = ReadRecord(id);
  if (record.attributes.HasStoredTurns(id) == stored) return;
  // The check above makes sure the bit differs, so flipping it sets the wanted state and leaves
  // the other direction's flag alone.
  record.attributes.word ^= SegmentAttributes::StoredTurnsFlag(id);
  segments_.Set(IndexOf(id), record);
}

void CRoadNetwork::IncrementCounter() {
  ++header_->build_counter;
  header_.Save();
}

}  // namespace tarnwick
