/*
 * Fills layers of a scratch map with points, polylines and triangle meshes until tiles overflow
 * and split, then checks that nothing was lost, doubled or moved. Features go in through
 * InsertFeature and, in all tests but the one on refusals, come back through ForEachFeature, which
 * walks the leaves and reads their tables directly. The larger tests put a running number into the
 * attributes, so that a piece found in some leaf can be matched with the shape it was cut from.
 * They also reopen the map before reading, so the checks rest on stored data. Tests open a layer,
 * or add a tile to it, before inserting.
 */
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "mapdb/layers/visitors.h"
#include "mapdb/scratch_map.h"

namespace tarnwick {
namespace {

constexpr int EXTENT = 1 << SCRATCH_DEPTH;
// The far edges belong to the square: a point at EXTENT is still on the map, one at EXTENT + 1 is
// not.
constexpr Rect MAP_SQUARE = {0, 0, EXTENT, EXTENT};

// Returns the number of tiles that hold features.
template <typename Table>
int ForEachFeature(ScratchMap& scratch, int layer,
                   const std::function<void(const Table&, int)>& visit) {
  Table table;
  int tiles = 0;
  scratch.Nodes(layer).ForEachLeaf([&](const QuadLeaf& leaf) {
    table.Open(scratch.Store(), leaf.table);
    // Empty leaves are passed over before the count, so the result can be lower than the number of
    // leaves. Returning true lets the walk go on to the next leaf.
    if (table.FeatureCount() == 0) return true;
    ++tiles;
    // Runs for each tile with features, so every test that reads this way also proves that no
    // piece sticks out of its leaf's cell.
    EXPECT_TRUE(RectInside(FeatureTableBounds(table), leaf.cell.Bounds()));
    for (int feature = 0; feature < table.FeatureCount(); ++feature) visit(table, feature);
    return true;
  });
  return tiles;
}

// Builds each leaf of the layer in turn and expects every build to succeed. Features inserted
// later are not covered by it.
void BuildLeaves(CQuadLayer& layer) {
  layer.GetNodeStore().ForEachLeaf([&](const QuadLeaf& leaf) {
    EXPECT_TRUE(layer.BuildLeaf(leaf.table, true));
    return true;
  });
}

// Sums the straight distances between neighbours; fewer than two points give 0.
double LengthOf(const CPairArray& points) {
  double length = 0;
  for (int i = 1; i < points.Count(); ++i) {
    length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  }
  return length;
}

TEST(FeatureInsertion, MorePointsThanOneTileHoldsSurviveReopening) {
  ScratchMap scratch;
  CPointLayer& layer = scratch.Layers().GetPointLayer();
  scratch.Layers().OpenLayer(POI_LAYER);
  Dice dice;
  std::vector<Point> points;
  // The first tile fills in one corner, so its split descends before the rest arrives.
  for (int i = 0; i < 66000; ++i) {
    // The first 65600 points share a square of 10000 units a side, the last 400 are spread over
    // the whole map.
    points.push_back(dice.In(i < 65600 ? Rect{20000, 70000, 30000, 80000} : MAP_SQUARE));
    // The index is split over two attributes and put together again below: point 12345 gets area
    // 123 and category 45.
    ASSERT_TRUE(layer.InsertFeature(points[i], PointAttributes{"", i / 100, i % 100}.ToRow()));
  }
  scratch.Reopen();

  std::vector<int> times_found(points.size());
  const int tiles = ForEachFeature<CPointTable>(scratch, POI_LAYER, [&](auto& table, int feature) {
    const PointRecord record = table.ReadRecord(feature);
    const int i = record.AreaId() * 100 + record.category;
    // A find at the right place adds 1 and one at a wrong place adds 100, so a total of exactly 1
    // means found once and unmoved. An index out of range makes at() throw.
    times_found.at(i) += table.ReadPoint(feature) == points.at(i) ? 1 : 100;
  });
  EXPECT_GT(tiles, 4);
  EXPECT_EQ(times_found, std::vector<int>(points.size(), 1));
}

TEST(FeatureInsertion, CutPolylinesKeepTheirLengthAndTheirEndNumbers) {
  ScratchMap scratch;
  CPolylineLayer& layer = scratch.Layers().GetPolylineLayer();
  scratch.Layers().OpenLayer(FIRST_ROAD_LAYER);
  Dice dice;
  // Few distinct vertices keep the test quick: the tile overflows by its geometry.
  std::vector<Point> stops;
  for (int i = 0; i < 40; ++i) stops.push_back(dice.In(MAP_SQUARE));
  std::vector<CPairArray> roads(12);
  for (int id = 0; id < std::ssize(roads); ++id) {
    for (int leg = 0; leg < 6; ++leg) {
      const Point stop = stops[dice.Between(0, 39)];
      // Each leg swings 1000 times between the stop and its western neighbour, one unit away. The
      // factor (stop.x > 0) stops the swing at the map's west edge, where it would reach x = -1.
      // Twelve roads of 6000 points thus use at most 80 distinct vertices.
      for (int i = 0; i < 1000; ++i) roads[id].Append(stop - Point{i % 2 * (stop.x > 0), 0});
    }
    // The four house numbers differ, so each can be traced to its side and end. The id goes in as
    // the segment, which leads from a piece back to its road.
    const PolylineAttributes road = {"Long Road", "", {"1", "9"}, {"2", "8"}, id};
    ASSERT_TRUE(layer.InsertFeature(roads[id], road.ToRow()));
  }
  BuildLeaves(layer);
  scratch.Reopen();

  std::map<int, double> lengths;
  std::map<int, std::map<std::string, int>> numbers;
  const auto note = [&](const CPolylineTable& table, int feature) {
    const PolylineAttributes piece = table.ReadAttributes(feature);
    const CPairArray& whole = roads.at(piece.segment);
    EXPECT_EQ(piece.name, "Long Road");
    lengths[piece.segment] += LengthOf(table.ReadPolyline(feature));
    // A piece may carry a first number only if it starts where the whole road starts, and a last
    // number only if it ends where the road ends. Inner pieces add to the count of the empty
    // string, which nobody checks.
    for (const RoadSide& side : {piece.left, piece.right}) {
      ++numbers[piece.segment][ToUtf8(side.first_number)];
      ++numbers[piece.segment][ToUtf8(side.last_number)];
      EXPECT_TRUE(side.first_number.IsEmpty() || table.ReadEnds(feature).from == whole[0]);
      EXPECT_TRUE(side.last_number.IsEmpty() || table.ReadEnds(feature).to == whole.Last());
    }
  };
  EXPECT_GE(ForEachFeature<CPolylineTable>(scratch, FIRST_ROAD_LAYER, note), 4);
  for (int id = 0; id < std::ssize(roads); ++id) {
    EXPECT_NEAR(lengths[id], LengthOf(roads[id]), 1);
    // Exactly one piece of each road keeps each number: a count of 0 means it was lost, 2 that a
    // cut copied it.
    for (const char* number : {"1", "9", "2", "8"}) EXPECT_EQ(numbers[id][number], 1);
  }
}

// A tilted square with a square hole, as eight triangles.
CTriangleArray MeshWithHole(Point centre, Point arm) {
  CTriangleArray mesh;
  for (int side = 0; side < 4; ++side) {
    const Point next = {-arm.y, arm.x};
    mesh.Append({centre + arm, centre + arm + arm, centre + next + next});
    mesh.Append({centre + arm, centre + next + next, centre + next});
    arm = next;
  }
  return mesh;
}

TEST(FeatureInsertion, CutMeshesKeepTheirAreaAndTheirHoles) {
  ScratchMap scratch;
  CAreaLayer& layer = scratch.Layers().GetAreaLayer();
  scratch.Layers().OpenLayer(WATER_LAYER);
  Dice dice;
  std::vector<Point> centres;
  std::vector<CTriangleArray> lakes;
  for (int i = 0; i < 14; ++i) {
    // Centres lie within 14000 units of the middle of the map on either axis, near the lines where
    // the first split cuts.
    centres.push_back(dice.In(Rect{EXTENT / 2, EXTENT / 2, EXTENT / 2, EXTENT / 2}.Grown(14000)));
    lakes.push_back(MeshWithHole(centres[i], dice.In({2000, 1, 6000, 6000})));
  }
  constexpr int COPIES = 200;  // 14 x 200 x 24 corners overflow a tile
  for (int id = 0; id < COPIES * std::ssize(lakes); ++id) {
    // The id runs on over all 2800 meshes, and id % 14 gives back the lake and its centre.
    ASSERT_TRUE(layer.InsertFeature(lakes[id % lakes.size()], AreaAttributes{"", id}.ToRow()));
  }
  scratch.Reopen();

  std::map<int, double> areas;
  const auto note = [&](const CAreaTable& table, int feature) {
    const int id = table.ReadRecord(feature).AreaId();
    const CTriangleArray piece = table.ReadTriangles(feature);
    areas[id] += static_cast<double>(DoubledMeshArea(piece));
    // The centre lies inside the hole, so a piece that covers it would mean that cutting had
    // filled the hole.
    for (const Triangle& t : piece) EXPECT_FALSE(PointInTriangleClosed(t, centres[id % 14]));
  };
  EXPECT_GE(ForEachFeature<CAreaTable>(scratch, WATER_LAYER, note), 4);
  ASSERT_EQ(areas.size(), COPIES * lakes.size());
  for (const auto& [id, area] : areas) {
    // Cut points are rounded to whole units.
    ASSERT_NEAR(area / static_cast<double>(DoubledMeshArea(lakes[id % 14])), 1, 1e-3);
  }
}

TEST(FeatureInsertion, FailsAtAFullLeafOfSideOneAndLosesNothing) {
  ScratchMap scratch;
  CPointLayer& layer = scratch.Layers().GetPointLayer();
  CPointTable full;
  scratch.AddTile(POI_LAYER, {0, 0, SCRATCH_DEPTH}, full);
  const CRow row = PointAttributes{}.ToRow();
  // The points go straight into the table, not through the layer, and all of them are equal. No
  // split can part them, however small the leaves get.
  for (int i = 0; i < CFeatureTable::MAX_COUNT; ++i) ASSERT_TRUE(full.AddPoint({777, 555}, row));

  EXPECT_FALSE(layer.InsertFeature({777, 555}, row));
  // One unit further west is enough for a split to separate the new point from the full pile. The
  // final count is the old points plus this one; the refused point adds nothing.
  EXPECT_TRUE(layer.InsertFeature({776, 555}, row));
  int count = 0;
  ForEachFeature<CPointTable>(scratch, POI_LAYER, [&](auto&, int) { ++count; });
  EXPECT_EQ(count, CFeatureTable::MAX_COUNT + 1);
}

TEST(FeatureInsertion, SplitThatCannotPlaceTheOldFeaturesBringsTheirLeafBack) {
  ScratchMap scratch;
  CPolylineLayer& layer = scratch.Layers().GetPolylineLayer();
  scratch.Layers().OpenLayer(FIRST_ROAD_LAYER);
  // It fills the tile, and its cut points overfill the leaves of side 1.
  CPairArray zigzag;
  // Each 32nd point is at x = 2 and the others at x = 0, so the line crosses x = 1 on the way out
  // and again on the way back. A cut there adds points to a line that already has MAX_COUNT of
  // them.
  for (int i = 0; i < CFeatureTable::MAX_COUNT; ++i) zigzag.Append({i % 32 == 31 ? 2 : 0, 0});
  const CRow row = PolylineAttributes{}.ToRow();
  ASSERT_TRUE(layer.InsertFeature(zigzag, row));
  EXPECT_FALSE(layer.InsertFeature({{50, 50}, {60, 60}}, row));

  const auto check = [&](auto& table, int i) { EXPECT_TRUE(table.ReadPolyline(i) == zigzag); };
  // A single tile whose features all equal the zigzag shows both that the old leaf is back and
  // that the refused line left nothing behind.
  EXPECT_EQ(ForEachFeature<CPolylineTable>(scratch, FIRST_ROAD_LAYER, check), 1);
}

TEST(FeatureInsertion, RefusesWhatLiesOutsideTheMapOrHasNoShape) {
  ScratchMap scratch;
  CLayerDirectory& layers = scratch.Layers();
  layers.OpenLayer(POI_LAYER);
  EXPECT_FALSE(layers.GetPointLayer().InsertFeature({EXTENT + 1, 0}, PointAttributes{}.ToRow()));
  // The refusal comes before any node is made: the tree still has no root.
  EXPECT_EQ(layers.GetPointLayer().GetNodeStore().GetRoot(), NO_QUAD_NODE);
  EXPECT_TRUE(layers.GetPointLayer().InsertFeature({EXTENT, EXTENT}, PointAttributes{}.ToRow()));
  layers.OpenLayer(FIRST_ROAD_LAYER);
  const CRow road = PolylineAttributes{}.ToRow();
  // One vertex off the map is enough to refuse the whole line; it is not clipped.
  EXPECT_FALSE(layers.GetPolylineLayer().InsertFeature({{5, 5}, {-1, 5}}, road));
  EXPECT_FALSE(layers.GetPolylineLayer().InsertFeature({{5, 5}}, road));
  layers.OpenLayer(WATER_LAYER);
  EXPECT_FALSE(layers.GetAreaLayer().InsertFeature({}, AreaAttributes{}.ToRow()));
}

TEST(FeatureInsertion, FeatureBeyondABuiltGridCanStillBeFound) {
  ScratchMap scratch;
  CPointLayer& layer = scratch.Layers().GetPointLayer();
  scratch.Layers().OpenLayer(POI_LAYER);
  ASSERT_TRUE(layer.InsertFeature({10, 10}, PointAttributes{}.ToRow()));
  BuildLeaves(layer);
  ASSERT_TRUE(layer.InsertFeature({900, 900}, PointAttributes{}.ToRow()));

  int found = 0;
  ForEachFeature<CPointTable>(scratch, POI_LAYER, [&](auto& table, int feature) {
    const Point point = table.ReadPoint(feature);
    // Looks the point up through the grid by its own position and counts the hits on its own
    // record. The second point came after the build, yet both must be found, which gives 2.
    ForEachRecord(table.GetGrid(), RectAround(point, point), [&](int r) { found += r == feature; });
  });
  EXPECT_EQ(found, 2);
}

}  // namespace
}  // namespace tarnwick
