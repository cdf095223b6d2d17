/*
 * Compares the quadtree and grid visitors with a brute-force search over random features, then
 * checks leaf order, the view test and damaged layers. AddRandomTile fills tiles and notes the
 * shape of every record under its table address and number. Collector runs the outer visitor over
 * the tiles and, from its callback, the inner one over the grid of the tile just opened.
 * ExpectBetween holds the result against two bounds, because the visitors work by whole grid cells
 * and may report records somewhat outside the view.
 */
#include "mapdb/layers/visitors.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "mapdb/scratch_map.h"
#include "support/expect_fatal.h"

namespace tarnwick {
namespace {

// Of mixed sizes, with a hole, and under a chain of single children.
const QuadCell TILES[] = {{0, 0, 9},     {512, 0, 9},     {0, 512, 9},    {1024, 0, 10},
                          {0, 1024, 10}, {1024, 1024, 8}, {1280, 1280, 8}};
// The tiles end at 2048, so random centres also fall outside them.
constexpr Rect AROUND_TILES = {-200, -200, 2250, 2250};

// A record by its table; its shape as a triangle, which may be a mere line or point.
using RecordId = std::pair<StoreAddress, int>;
using Shapes = std::map<RecordId, Triangle>;

bool Cuts(const Triangle& a, const Triangle& b) {
  // Convex shapes are apart when some direction, across or along a side, separates them.
  const Point p[] = {a.p0, a.p1, a.p2, b.p0, b.p1, b.p2};
  for (int i = 0; i < 6; ++i) {
    // The index steps round within one triangle: i = 2 leads back to 0, and i = 5 to 3.
    const Point side = p[i / 3 * 3 + (i + 1) % 3] - p[i];
    // The direction along a side tells apart two pieces of one line, which the direction across
    // cannot. The two axes serve for points, whose sides have no length.
    for (const Point axis : {side, Point{-side.y, side.x}, Point{1, 0}, Point{0, 1}}) {
      const auto [a0, a1] = std::minmax({Dot64(p[0], axis), Dot64(p[1], axis), Dot64(p[2], axis)});
      const auto [b0, b1] = std::minmax({Dot64(p[3], axis), Dot64(p[4], axis), Dot64(p[5], axis)});
      // Strict comparisons let shapes that merely touch count as cutting.
      if (a1 < b0 || b1 < a0) return false;
    }
  }
  return true;
}

Rect BoundsOf(const Quadrilateral& q) {
  return RectUnion(RectAround(q[0], q[1]), RectAround(q[2], q[3]));
}

// The split along the diagonal from corner 0 to corner 2 works for convex quadrilaterals, listed
// in either sense of rotation.
bool Cuts(const Triangle& shape, const Quadrilateral& q) {
  return RectsIntersect(shape.Bounds(), BoundsOf(q)) &&
         (Cuts(shape, Triangle{q[0], q[1], q[2]}) || Cuts(shape, Triangle{q[0], q[2], q[3]}));
}

Quadrilateral CornersOf(const Rect& r) {
  return {{{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}}};
}

Quadrilateral TurnedView(Point centre, int half_width, int half_height, int degrees) {
  Quadrilateral corners = CornersOf({-half_width, -half_height, half_width, half_height});
  const double c = std::cos(degrees * PI / 180);
  const double s = std::sin(degrees * PI / 180);
  for (Point& p : corners) {
    // Rounding moves a corner by up to half a unit along x and y, so a turned view is not an exact
    // rectangle.
    p = centre + Point{RoundToInt(p.x * c - p.y * s), RoundToInt(p.x * s + p.y * c)};
  }
  return corners;
}

// Nests the two visitors the way the drawing does.
class Collector : public CQuadVisitor {
 public:
  Collector(ScratchMap& scratch, int layer)
      : nodes_(scratch.Nodes(layer)), table_(StandardLayerKind(layer)) {}

  std::multiset<RecordId> Under(const Rect& rect) {
    // This must be set before the walk, since VisitLeaf calls it for each tile. It refers to the
    // argument and is therefore good for this call alone.
    walk_grid_ = [&] { records_.VisitRect(rect); };
    VisitRect(nodes_, rect);
    return std::exchange(records_.seen, {});
  }
  std::multiset<RecordId> Under(const Quadrilateral& corners) {
    walk_grid_ = [&] { records_.VisitQuad(corners); };
    VisitQuad(nodes_, corners);
    return std::exchange(records_.seen, {});
  }

 private:
  struct Records : CGridVisitor {
    void Visit(int record) override { seen.insert({table, record}); }

    StoreAddress table;
    // A multiset, so that a record visited twice shows up as a count of 2.
    std::multiset<RecordId> seen;
  };

  void VisitLeaf(StoreAddress table, const QuadCell&) override {
    table_.Open(nodes_.GetStore(), table);
    // Record numbers repeat from table to table, so the address has to be current before the grid
    // is walked.
    records_.table = table;
    records_.SetGrid(table_.GetGrid());
    walk_grid_();
  }

  const CQuadNodeStore& nodes_;
  CFeatureTable table_;
  Records records_;
  std::function<void()> walk_grid_;
};

// Adds a tile of 64 small random features and notes their records.
void AddRandomTile(ScratchMap& scratch, int layer, const QuadCell& cell, bool compact, Dice& dice,
                   Shapes& shapes) {
  CPointTable points;
  CPolylineTable lines;
  CAreaTable areas;
  const LayerKind kind = StandardLayerKind(layer);
  // Indexed by LayerKind, so the order here must match the values of that enum.
  CFeatureTable* const tables[] = {&points, &lines, &areas};
  CFeatureTable& draft = *tables[kind];
  draft.Create(scratch.Store(), false, TileGrid::Over(cell.Bounds()));
  std::map<int, Triangle> records;
  for (int i = 0; i < 64; ++i) {
    const Point a = dice.In(cell.Bounds());
    const Point b = dice.Near(a, 60, cell.Bounds());
    const Point c = dice.Near(b, 60, cell.Bounds());
    if (kind == LAYER_POINT) {
      ASSERT_TRUE(points.AddPoint(a, PointAttributes{}.ToRow()));
      records[i] = {a, a, a};
    } else if (kind == LAYER_POLYLINE) {
      ASSERT_TRUE(lines.AddPolyline({a, b, c}, PolylineAttributes{}.ToRow()));
      // Records are numbered by vertex. A line of three vertices takes three numbers and has two
      // segments: for i = 5 these are 15 and 16, and 17 begins none.
      records[3 * i] = {a, b, b};
      records[3 * i + 1] = {b, c, c};
    } else {
      ASSERT_TRUE(areas.AddTriangles({{a, b, c}}, AreaAttributes{}.ToRow()));
      records[3 * i] = {a, b, c};
    }
  }
  ASSERT_TRUE(draft.BuildGrid(false, true));
  // With fewer cells the grid would hardly narrow the search, and the test would prove little.
  ASSERT_GE(draft.GetGrid().GetTileGrid().CellCount(), 16);

  CFeatureTable tile(kind);
  tile.Create(scratch.Store(), compact, draft.GetGrid().GetTileGrid());
  tile.CopyFrom(draft);
  // The three tiles at x = 0 keep the copied grid, and the other four build theirs anew.
  if (cell.x > 0) tile.BuildGrid(false, true);  // a copied grid and a built one
  draft.Destroy();
  CQuadNodeStore& nodes = scratch.Nodes(layer);
  nodes.SetLeafAddress(nodes.MakeNodeFor(cell), tile.Address());
  // The key is the address of the tile, not of the draft. Copying has to keep the record numbers
  // for these keys to hold.
  for (const auto& [record, shape] : records) shapes[{tile.Address(), record}] = shape;
}

// All that touches `inner` is seen once, and nothing that stays clear of `outer`.
void ExpectBetween(const std::multiset<RecordId>& seen, const Shapes& shapes,
                   const Quadrilateral& inner, const Quadrilateral& outer) {
  for (const auto& [id, shape] : shapes) {
    if (Cuts(shape, inner)) {
      ASSERT_EQ(seen.count(id), 1u);
    }
  }
  // A record that cuts `outer` but not `inner` may be seen or not.
  for (const RecordId& id : seen) {
    ASSERT_TRUE(seen.count(id) == 1 && shapes.contains(id) && Cuts(shapes.at(id), outer));
  }
}

class VisitorsAgainstBruteForce : public testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(VisitorsAgainstBruteForce, FindEverythingUnderRectanglesAndTurnedViews) {
  const auto [layer, compact] = GetParam();
  ScratchMap scratch;
  Dice dice;
  Shapes shapes;
  for (const QuadCell& cell : TILES) AddRandomTile(scratch, layer, cell, compact, dice, shapes);
  // The shapes are keyed by addresses noted before packing, so packing must preserve them.
  if (compact) scratch.ReopenPacked();
  Collector collector(scratch, layer);

  constexpr int CELL_DIAGONAL = 190;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const Point centre = dice.In(AROUND_TILES);
    // Every fourth round takes a view at most 6 units wide, close to a mere line.
    const int w = dice.Between(0, round % 4 ? 300 : 3);
    const int h = dice.Between(0, 200);
    const Quadrilateral upright = TurnedView(centre, w, h, 0);
    const auto seen = collector.Under(BoundsOf(upright));
    ExpectBetween(seen, shapes, upright, CornersOf(BoundsOf(upright).Grown(CELL_DIAGONAL)));
    // An upright quadrilateral must give exactly what its rectangle gives.
    EXPECT_EQ(collector.Under(upright), seen);

    // Borders are followed to the whole unit.
    const int angle = dice.Between(1, 359);
    // Three units more on each side keep the unenlarged view inside this one despite the rounded
    // corners.
    Quadrilateral turned = TurnedView(centre, w + 3, h + 3, angle);
    // Swapping two opposite corners reverses the sense of rotation, which must not matter.
    if (round % 2) std::swap(turned[1], turned[3]);
    ExpectBetween(collector.Under(turned), shapes, TurnedView(centre, w, h, angle),
                  TurnedView(centre, w + CELL_DIAGONAL, h + CELL_DIAGONAL, angle));
  }

  // A view shrunk to one point, on a corner of a known record, must still find that record.
  const Point corner = shapes.begin()->second.p0;
  EXPECT_EQ(collector.Under(CornersOf(RectAround(corner, corner))).count(shapes.begin()->first),
            1u);
  // The differences between these corners do not fit in 32 bits.
  const Quadrilateral widest = {{{0, INT32_MIN}, {INT32_MAX, 0}, {0, INT32_MAX}, {INT32_MIN, 0}}};
  EXPECT_EQ(collector.Under(widest).size(), shapes.size());
}

INSTANTIATE_TEST_SUITE_P(KindsAndForms, VisitorsAgainstBruteForce,
                         testing::Combine(testing::Values(WATER_LAYER, FIRST_ROAD_LAYER, POI_LAYER),
                                          testing::Bool()));

TEST(QuadWalk, MeetsLeavesInQuadrantOrderAndOnTheirFarEdges) {
  ScratchMap scratch;
  CQuadNodeStore& nodes = scratch.Nodes(POI_LAYER);
  // The leaves are added backwards, so the order found below cannot be that of insertion.
  for (int i = std::size(TILES) - 1; i >= 0; --i) {
    // The stream number carries the index of the tile for the callback to read back. No table is
    // opened here.
    nodes.SetLeafAddress(nodes.MakeNodeFor(TILES[i]), {i, 0});
  }
  const auto tiles_under = [&](const Rect& rect) {
    std::vector<int> tiles;
    nodes.ForEachLeaf(rect, [&](const QuadLeaf& leaf) {
      EXPECT_EQ(leaf.cell, TILES[leaf.table.stream]);
      tiles.push_back(leaf.table.stream);
      return true;
    });
    return tiles;
  };
  EXPECT_EQ(tiles_under(AROUND_TILES), (std::vector{0, 1, 2, 3, 4, 5, 6}));
  // The point (512, 512) lies in the hole but on the far edges of tiles 0, 1 and 2, and edges
  // count. One unit further on, nothing is met.
  EXPECT_EQ(tiles_under({512, 512, 600, 600}), (std::vector{0, 1, 2}));
  EXPECT_TRUE(tiles_under({513, 513, 600, 600}).empty());
}

TEST(QuadView, TouchesOnlyRectanglesThatMeetIt) {
  QuadView view;
  // A diamond round (100, 100): a point is inside when its distances along x and y add up to at
  // most 100. The corner (50, 50) just touches, (49, 50) makes 101, and (160, 160) makes 120
  // although it lies within the bounds.
  view.SetQuad({{{100, 0}, {200, 100}, {100, 200}, {0, 100}}});
  EXPECT_TRUE(view.Touches({90, 90, 110, 110}));
  EXPECT_TRUE(view.Touches({-50, -50, 300, 300}));
  EXPECT_TRUE(view.Touches({0, 0, 50, 50}));
  EXPECT_FALSE(view.Touches({0, 0, 49, 50}));
  EXPECT_FALSE(view.Touches({160, 160, 300, 300}));
  EXPECT_FALSE(view.Touches({0, 201, 300, 300}));
}

TEST(DamagedLayer, IsCorruptRatherThanACrashOrAHang) {
  ScratchMap scratch;
  CPolylineTable table;
  scratch.AddTile(FIRST_ROAD_LAYER, {0, 0, 10}, table);
  ASSERT_TRUE(table.AddPolyline({{1, 1}, {9, 9}, {20, 3}}, PolylineAttributes{}.ToRow()));
  const int raster = scratch.Map().AddRecordLayer({0, 0, 3, 3}, 8, 0);
  const StoreAddress grid = table.GetGrid().Address();
  CQuadNodeStore& nodes = scratch.Nodes(FIRST_ROAD_LAYER);
  CStoreArray links;
  // The offsets given to Peek and Damage are positions within stored records and must follow any
  // change of their layout.
  links.Open(scratch.Store(), scratch.Peek<StoreAddress>(grid, 52));
  CStoreArray kinds;
  kinds.Open(scratch.Store(), scratch.Peek<StoreAddress>(scratch.Layers().Address(), 24));

  const auto read_all = [&] {
    // The map and its tables are opened again on every run, so that checks made at opening see the
    // damage too.
    scratch.Map().Open(scratch.Store(), scratch.Map().Address());
    scratch.Layers().OpenLayer(raster);
    scratch.Nodes(FIRST_ROAD_LAYER).ForEachLeaf([&](const QuadLeaf& leaf) {
      table.Open(scratch.Store(), leaf.table);
      // Reading the segment follows the record number into the geometry, where two of the damages
      // lie.
      ForEachRecord(table.GetGrid(), AROUND_TILES, [&](int record) { table.ReadSegment(record); });
      return true;
    });
  };
  // The undamaged map must read through to the end, or the failures below would prove nothing.
  ASSERT_EQ(RunIsolated(read_all), Outcome::FINISHED);

  const std::pair<const char*, std::function<void()>> damages[] = {
      {"record beyond the geometry",
       [&] {
         links.Set(0, std::array<uint16_t, 2>{60000, 0});
       }},
      {"link cycle",
       [&] {
         links.Set(0, std::array<uint16_t, 2>{0, 2});
       }},
      {"missing vertex", [&] { table.GetGeometry().Data().Set<uint16_t>(1, 500); }},
      {"no columns", [&] { scratch.Damage(grid, 36, 0); }},
      {"more cells than starts", [&] { scratch.Damage(grid, 40, 1 << 30); }},
      {"inverted grid", [&] { scratch.Damage(grid, 28, -1); }},
      {"depth", [&] { scratch.Damage(nodes.Address(), 12, 31); }},
      {"node cycle",
       [&] {
         // Node 1 becomes its own child four times over.
         nodes.WriteNode(1, {1, 1, 1, 1});
       }},
      {"missing node",
       [&] {
         nodes.WriteNode(1, {INT32_MIN, 0, 0, 0});
       }},
      {"unknown kind", [&] { kinds.Set<uint16_t>(raster, 9); }},
      {"kind of a standard layer", [&] { kinds.Set(POI_LAYER, LAYER_AREA); }},
      {"raster shift", [&] { scratch.Damage(scratch.Layers().AddressOf(raster), 28, 30); }},
      {"default zoom", [&] { scratch.Damage(scratch.Map().Address(), 304, 23); }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    // The damage stays in the child's cache.
    EXPECT_FATAL((damage(), read_all()), FATAL_DATA_CORRUPT);
  }
}

}  // namespace
}  // namespace tarnwick
