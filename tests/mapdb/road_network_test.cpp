/*
 * Runs a road network in a temporary store through its reads and writes: attributes by direction,
 * node rings, turn lists, aliases, annotations and damaged data. The fixture creates an empty
 * network, and tests append segments before they link rings or store turns on them. Ids count from
 * 1, and a negative id means the same segment driven backwards. Some tests reopen the store
 * halfway, so that their expectations are met from the file rather than from live objects.
 */
#include "mapdb/roads/road_network.h"

#include <gmock/gmock.h>

#include <random>
#include <vector>

#include "scratch_store.h"
#include "support/expect_fatal.h"

namespace tarnwick {
namespace {

using Ids = std::vector<int32_t>;
using testing::ElementsAre;

Ids ToIds(const CIntArray& ids) { return {ids.begin(), ids.end()}; }

class RoadNetwork : public testing::Test {
 protected:
  RoadNetwork() { network_.Create(store_.Get()); }

  // Segments 2 and 5 begin where 9 ends.
  void AddJunction() {
    for (int i = 0; i < 9; ++i) network_.AppendSegment(SegmentDescription{});
    network_.LinkRing(Ids{5, 2, -9});
  }
  Ids Successors(int32_t id) { return ToIds(network_.GetSuccessors(id, true)); }

  ScratchStore store_;
  CRoadNetwork network_;
};

TEST_F(RoadNetwork, ReadsAttributesInTheDirectionOfTravel) {
  network_.AppendSegment({4, 8, RAMP_EXIT, PASSAGE_BLOCKED_AT_END, TRAVEL_ONLY_AGAINST, 0xFEDC});
  network_.AppendSegment({.passage = PASSAGE_BLOCKED, .travel = TRAVEL_CLOSED});
  const int32_t alias = network_.AppendAlias(-1);
  store_.Reopen(network_);
  EXPECT_EQ(network_.ReadSegment(1).word, 0xFEDC4829);
  // Driving backwards swaps the two bits within both low pairs, passage and travel: 9 is binary
  // 1001 and becomes 0110, which is 6. The higher digits stay as they are.
  EXPECT_EQ(network_.ReadSegment(-1).word, 0xFEDC4826);
  EXPECT_EQ(network_.ReadSegment(alias).word, 0xFEDC4826);
  EXPECT_EQ(network_.ReadSegment(-2).word, 0xFu);
  EXPECT_TRUE(network_.NodeRing(-1).IsEmpty());
}

TEST_F(RoadNetwork, ListsRingsInCanonicalOrder) {
  AddJunction();
  // A ring holds the drives that leave the node, here 5, 2 and -9. The one asked about is left out
  // and the rest come in ascending order, whatever order LinkRing was given.
  EXPECT_THAT(ToIds(network_.NodeRing(5)), ElementsAre(-9, 2));
  // The list holds the drives that arrive where 5 begins: 9, and 2 driven backwards.
  EXPECT_THAT(Successors(5), ElementsAre(-2, 9));
  EXPECT_THAT(ToIds(network_.GetSuccessors(5, false)), ElementsAre(-2, 9));
}

TEST_F(RoadNetwork, DefaultTurnsAreThoseThatACarMayTake) {
  struct Drive {
    int32_t id;
    int from, to;
    bool allowed, open_at_from, open_at_to;
  };
  std::mt19937 random(1);
  std::vector<Drive> drives;
  for (int i = 0; i < 60; ++i) {
    const int a = random() % 12, b = random() % 12;
    const auto travel = TravelCode(random() % 4);
    const auto passage = PassageCode(random() % 2 ? 0 : random() % 4);
    const int32_t id = network_.AppendSegment({.passage = passage, .travel = travel});
    const bool open_at_a = !(passage & 1), open_at_b = !(passage & 2);
    drives.push_back({id, a, b, travel == 0 || travel == 2, open_at_a, open_at_b});
    // Backward drives go in front and forward ones at the back, so the vector stays sorted by id
    // (-2, -1, 1, 2). The expected lists thus come out ascending without a sort.
    drives.insert(drives.begin(), {-id, b, a, travel == 0 || travel == 1, open_at_b, open_at_a});
  }
  for (int node = 0; node < 12; ++node) {
    Ids ring;
    for (const Drive& drive : drives) {
      if (drive.from == node) ring.push_back(drive.id);
    }
    network_.LinkRing(ring);
  }
  for (const Drive& next : drives) {
    Ids expected;
    for (const Drive& drive : drives) {
      // Turning back onto the same segment is left out, but a loop, where a equals b, may follow
      // itself.
      if (drive.to == next.from && drive.id != -next.id && drive.allowed && drive.open_at_to &&
          next.allowed && next.open_at_from) {
        expected.push_back(drive.id);
      }
    }
    EXPECT_EQ(Successors(next.id), expected) << next.id;
  }
}

TEST_F(RoadNetwork, StoresOnlyTurnsThatDifferFromTheDefault) {
  AddJunction();
  // The aliases get the ids 10, 11 and 12.
  for (const int32_t id : {-9, 5, 5}) network_.AppendAlias(id);
  network_.StoreTurns(-9, Ids{});
  network_.StoreTurns(2, Ids{-5, 9});
  network_.StoreTurns(5, Ids{9});
  network_.StoreTurns(11, Ids{-2, 9});
  store_.Reopen(network_);

  // The list for 2 equals its default and leaves no key. The empty list for -9 has no key either,
  // yet it takes effect below.
  EXPECT_THAT(ToIds(network_.GetTurnTable().ReadKeys()), ElementsAre(5, 11));
  EXPECT_THAT(Successors(-9), ElementsAre());
  EXPECT_THAT(Successors(2), ElementsAre(-5, 9));
  EXPECT_THAT(Successors(5), ElementsAre(9));
  EXPECT_THAT(Successors(11), ElementsAre(-2, 9));
  // An alias takes over no turns: 12 stands for 5 but has no list of its own.
  EXPECT_THAT(Successors(12), ElementsAre());
  EXPECT_FALSE(network_.HasStoredTurns(9) || network_.HasStoredTurns(2));
  EXPECT_THAT(ToIds(network_.FindAliases(5)), ElementsAre(11, 12));
  // The match is by direction: 10 stands for -9, not for 9.
  EXPECT_THAT(ToIds(network_.FindAliases(9)), ElementsAre());
  // A copy of the attributes must not claim a list that the new segment lacks.
  EXPECT_FALSE(network_.HasStoredTurns(network_.AppendSegment(network_.ReadSegment(5))));
}

TEST_F(RoadNetwork, FindsTheFirstAnnotationOfAKey) {
  CRoadAnnotationTable& table = network_.GetAnnotationTable();
  EXPECT_EQ(table.Find(ANNOTATION_FORK, 1), std::nullopt);
  table.Append({ANNOTATION_ROAD_NUMBERS, {-7, 3}, {'A', ';'}});
  table.Append({ANNOTATION_ROAD_NUMBERS, {4, 1}, {'B'}});
  table.Append({ANNOTATION_ROAD_NUMBERS, {4, 2}, {}});
  table.Append({ANNOTATION_FORK, {-8, 1, 2}, {}});
  store_.Reopen(network_);
  // The first segment of a record is its key. Records 1 and 2 share the key 4, and the earlier one
  // wins.
  EXPECT_EQ(table.Find(ANNOTATION_ROAD_NUMBERS, 4), 1);
  EXPECT_EQ(table.Find(ANNOTATION_FORK, -8), 3);
  EXPECT_EQ(table.Find(ANNOTATION_CONTINUATION, 4), std::nullopt);
  EXPECT_EQ(table.Find(ANNOTATION_FORK, 4), std::nullopt);
  EXPECT_EQ(table.ReadRecord(0).text, CByteArray({'A', ';'}));
  EXPECT_EQ(table.ReadRecord(3).segments, CIntArray({-8, 1, 2}));
}

TEST_F(RoadNetwork, DamageIsCorrupt) {
  AddJunction();
  // The ring ran 5, 2, -9 and back to 5. Now -9 leads to 2, so a walk that starts at 5 never meets
  // 5 again.
  network_.SetRingLink(-9, 2);
  // This alias gets the id 10 itself and so refers to itself.
  const int32_t alias = network_.AppendAlias(10);
  EXPECT_FATAL(network_.NodeRing(5), FATAL_DATA_CORRUPT);
  for (const int32_t id : {0, -10, alias, alias + 1, INT32_MIN}) {
    EXPECT_FATAL(network_.ReadSegment(id), FATAL_DATA_CORRUPT);
  }
  const StoredBytes<SegmentRecord> class_nine = {0, 9};
  EXPECT_FATAL(DecodeStored<SegmentRecord>(class_nine.data()), FATAL_DATA_CORRUPT);
}

}  // namespace
}  // namespace tarnwick
