#pragma once

#include <cstdint>
#include <span>

#include "foundation/store/store_array.h"
#include "mapdb/roads/road_annotation_table.h"
#include "mapdb/roads/segment_record.h"
#include "mapdb/roads/turn_table.h"

namespace tarnwick {

// Rotates the list to begin at the first id that is smaller than the one before it. The members of
// a ring that was linked in ascending order then ascend, whichever of them the walk began at.
void RotateToCanonicalOrder(CIntArray& ids);

// The routable graph of a map. Shapes and names lie in the road layers; see RoadAccessor.
//
// A node is stored as a ring of the signed ids that start there: +s at the first point of the
// shape of s, -s at its last. So the ring of -x is the node at which a drive along x ends.
//
// Routes are searched backwards from the arrival, and the graph is named for that search: the
// forward "successors" of x are the ids from which a car may enter x.
//
// An alias is a second identity of a signed id with a turn list of its own, which lets a chain of
// several turns be forbidden. Alias ids follow the segment ids, are positive and have no rings.
//
// An id that does not exist, or a ring that does not close, raises FATAL_DATA_CORRUPT.
class CRoadNetwork : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  StoreAddress Address() const { return header_.Address(); }

  // The position of a signed segment id among the segments; -1 for 0.
  static int32_t IndexOf(int32_t id) { return id < 0 ? ~id : id - 1; }

  int32_t SegmentArrayCount() const { return segments_.Count(); }
  int32_t AliasCount() const { return aliases_.Count(); }
  // Where the segment records lie in the store, for WriteContainerFile.
  int32_t SegmentStream() const { return segments_.DataStream(); }
  int32_t FirstAliasId() const { return SegmentArrayCount() + 1; }
  bool IsAlias(int32_t id) const { return id > SegmentArrayCount(); }

  // The signed segment id that an alias stands for. Any other id is returned as it is.
  int32_t ResolveAlias(int32_t id) const { return IsAlias(id) ? ReadAlias(id) : id; }
  // The aliases of a signed segment id, ascending.
  CIntArray FindAliases(int32_t id) const;

  // The attributes in the direction of travel; the id may be an alias.
  SegmentAttributes ReadSegment(int32_t id) const {
    id = ResolveAlias(id);
    return ReadRecord(id).AttributesOf(id);
  }
  // Attributes and both links in one read. This and the ring operations take no aliases.
  // Inlined by force: a call more than doubles the cost of the route search's commonest step.
  [[gnu::always_inline]] SegmentRecord ReadRecord(int32_t id) const {
    return segments_.Get<SegmentRecord>(IndexOf(id));
  }
  bool HasStoredTurns(int32_t id) const { return ReadRecord(id).attributes.HasStoredTurns(id); }

  int32_t NextAroundNode(int32_t id) const { return ReadRecord(id).NextAroundNode(id); }
  // The other members of the id's ring, in canonical order.
  CIntArray NodeRing(int32_t id) const;
  // Calls visit(member, record) for the other members in ring order, reading each record once.
  // `next` is NextAroundNode(id), which a search has at hand.
  template <typename Visit>
  void WalkRing(int32_t id, int32_t next, Visit visit) const;

  // Forward: the ids from which a car may enter `id`, by its stored list or else by the codes of
  // the segments. Backward: all signed ids that end where `id` starts, whatever their codes.
  CIntArray GetSuccessors(int32_t id, bool forward) const;
  // What the codes alone allow; never includes turning round.
  CIntArray DefaultSuccessors(int32_t id) const;

  CTurnTable& GetTurnTable() { return turns_; }
  const CTurnTable& GetTurnTable() const { return turns_; }
  CRoadAnnotationTable& GetAnnotationTable() { return annotations_; }
  const CRoadAnnotationTable& GetAnnotationTable() const { return annotations_; }

  // Writing goes in this order: all segments, the rings, the aliases, the turns, the annotations.

  // Returns the new id. Both ends are dead ends, and it has no stored turns.
  int32_t AppendSegment(SegmentAttributes attributes);
  int32_t AppendSegment(const SegmentDescription& description) {
    return AppendSegment(SegmentAttributes::From(description));
  }
  // Makes the ids one node. Pass them ascending, so that each node has one canonical member.
  void LinkRing(std::span<const int32_t> members);
  void SetRingLink(int32_t id, int32_t next);
  // In ascending order of the signed ids. Returns the new alias id.
  int32_t AppendAlias(int32_t id);
  // In ascending order of ids, aliases last. Stores nothing for a segment's default list.
  void StoreTurns(int32_t id, std::span<const int32_t> successors);
  void SetStoredTurnsFlag(int32_t id, bool stored);
  // Counts a finished phase of writing in the header.
  void IncrementCounter();

 private:
  struct Header {
    auto Fields() { return std::tie(segments, aliases, turns, annotations, build_counter); }

    StoreAddress segments;
    StoreAddress aliases;
    StoreAddress turns;
    StoreAddress annotations;
    int32_t build_counter = 0;
  };

  int32_t ReadAlias(int32_t alias) const;

  StoredHeader<Header> header_;
  CStoreArray segments_;
  CStoreArray aliases_;
  CTurnTable turns_;
  CRoadAnnotationTable annotations_;
};

template <typename Visit>
void CRoadNetwork::WalkRing(int32_t id, int32_t next, Visit visit) const {
  int64_t ends_left = 2 * int64_t{SegmentArrayCount()};
  while (next != id) {
    CheckData(--ends_left > 0);
    const int32_t member = next;
    const SegmentRecord record = ReadRecord(member);
    next = record.NextAroundNode(member);
    visit(member, record);
  }
}

}  // namespace tarnwick
