/*
 * Builds a small road map and checks how the accessor joins segment shapes, measures distances
 * along them and turns positions round. A negative segment number means the same segment travelled
 * backwards. The fixture writes tiles, piece links and segment records, then reopens the store
 * before handing the map to the accessor, so the tests read stored data.
 */
#include "mapdb/roads/road_accessor.h"

#include <gtest/gtest.h>

#include <vector>

#include "mapdb/map_database.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/roads/road_network.h"
#include "scratch_store.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

// Segment 1 runs over two tiles, segment 2 goes on from its end, and segment 3 has no shape.
class Roads : public testing::Test {
 protected:
  Roads() {
    const ProjectionValues values = {6378137, 0.08, 0, 0, 3, 46, 45, 47, {2, 45, 3, 46}};
    map_->Create(store_.Get(), *ProjectionParams::Encode(values), false);
    AddTile("High Street", {{{0, 0}, {100, 0}, {100, 50}}});
    AddTile("Low Road", {{{130, 90}, {0, 90}}, {{100, 50}, {130, 90}}});
    CTileDirectory& tiles = map_->GetTileDirectory();
    // Pieces are numbered in the order the polylines were added. Segment 1 starts at piece 0,
    // which links to piece 2, while segment 2 has piece 1 alone; the pieces of a segment thus need
    // not be neighbours.
    for (const ShapePiece piece : {ShapePiece{0, 2}, {1, NO_PIECE}, {1, NO_PIECE}}) {
      tiles.AppendPiece(piece);
    }
    for (const int32_t first : {0, 1, NO_PIECE}) tiles.AppendFirstPiece(first);

    CRoadNetwork& network = map_->GetRoadNetwork();
    network.AppendSegment({.form = 3, .road_class = 1, .ramp = RAMP_EXIT, .length_metres = 20});
    network.AppendSegment({.road_class = 8, .length_metres = 13});
    network.AppendSegment({.length_metres = 5});
    network.LinkRing(std::vector{-1, 2, 3});
    store_.Reopen(*map_);
    roads_.SetMap(map_);
  }

  void AddTile(const char* name, const std::vector<CPairArray>& polylines) {
    CPolylineTable tile;
    tile.Create(store_.Get(), false, TileGrid::Over({0, 0, 256, 256}));
    PolylineAttributes attributes;
    attributes.name = name;
    attributes.second_name = "N7";
    for (const CPairArray& points : polylines) tile.AddPolyline(points, attributes.ToRow());
    map_->GetTileDirectory().AppendRange(ROAD_TILES, 1, 0, tile.FeatureCount(), tile.Address());
  }

  ScratchStore store_;
  ObjectRef<CMapDatabase> map_ = MakeRef<CMapDatabase>();
  RoadAccessor roads_;
};

TEST_F(Roads, JoinsThePiecesOfASegment) {
  EXPECT_EQ(roads_.GetSegmentPoints(1), CPairArray({{0, 0}, {100, 0}, {100, 50}, {130, 90}}));
  EXPECT_EQ(roads_.GetSegmentPoints(-1), CPairArray({{130, 90}, {100, 50}, {100, 0}, {0, 0}}));
  // The name comes from the segment's first piece even when it is travelled backwards. The length
  // of 200 is the stored 20 metres in tenths.
  const SegmentDetails details = roads_.GetSegmentDetails(-1);
  EXPECT_EQ(details.name, "High Street");
  EXPECT_EQ(details.second_name, "N7");
  EXPECT_EQ(std::tuple(details.length, details.ramp, details.form, details.importance),
            std::tuple(200, RAMP_EXIT, 3, 4));
  EXPECT_EQ(roads_.GetSegmentDetails(2).name, "Low Road");
  EXPECT_EQ(roads_.ClassImportance(2), 0);
}

TEST_F(Roads, FindsPositionsByDistanceAndReversesThem) {
  // The legs measure 100, 50 and 50. Distance 175 is 25 into the last leg, halfway from 100, 50 to
  // 130, 90, hence 115, 70. Distance 100 stays on the leg it ends, and 999 is cut to 200.
  // Backwards, 12 gives offsets of -7.2 and -9.6, whose fractions are dropped.
  const struct {
    int32_t distance;
    RoadLocation expected;
  } cases[] = {{0, {1, 0, {0, 0}, 0}},
               {100, {1, 0, {100, 0}, 100}},
               {175, {1, 2, {115, 70}, 175}},
               {999, {1, 2, {130, 90}, 200}},
               {12, {-1, 0, {123, 81}, 12}}};
  for (const auto& c : cases) {
    EXPECT_EQ(roads_.PositionAtDistance(c.expected.segment, c.distance), c.expected) << c.distance;
  }
  EXPECT_EQ(roads_.ReversePosition({1, 0, {30, 0}, 30}), roads_.PositionAtDistance(-1, 170));
  // A leg and a distance beyond the segment's end are brought back to 0.
  EXPECT_EQ(roads_.ReversePosition({1, 7, {}, 999}), (RoadLocation{-1, 0, {}, 0}));
}

TEST_F(Roads, OtherFormReversesOrNamesTheNode) {
  for (const int32_t member : {-1, 2, 3}) EXPECT_EQ(roads_.RingMemberNotAbove(member), -1);
  const RoadLocation start = {2, 0, {130, 90}, 0};
  // With true the same place is named on the reversed segment, at 130 - 0 = 130. With false the
  // result is the start of -1, the ring member that stands for the node.
  EXPECT_EQ(roads_.OtherForm({true, start}), (NetworkPosition{true, {-2, 0, {130, 90}, 130}}));
  EXPECT_EQ(roads_.OtherForm({false, start}), (NetworkPosition{false, {-1, 0, {130, 90}, 0}}));
}

TEST_F(Roads, ASegmentWithoutShapeHasNoPointsAndNoNames) {
  EXPECT_TRUE(roads_.GetSegmentPoints(-3).IsEmpty());
  EXPECT_EQ(roads_.GetSegmentDetails(3).name, "");
  // Without points, the distance is still limited by the stored length: 5 metres make 50.
  EXPECT_EQ(roads_.PositionAtDistance(3, 70), (RoadLocation{3, 0, {}, 50}));
}

}  // namespace
}  // namespace tarnwick
