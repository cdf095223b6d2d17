/*
 * Checks road snapping against a plain scan over each road piece, then against small sketches
 * where the right road can be told by hand. The scan reads its pieces back from the built map, so
 * both answers are in the same map units. It searches in growing squares, so its answer need not
 * be the closest piece overall. The last test covers the helpers that cut a shape and project onto
 * a piece.
 */
#include "engine/routing/road_snapper.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/geometry/shape.h"
#include "mapdb/roads/road_accessor.h"
#include "support/maps/detached_line.h"
#include "support/maps/test_map.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

// Clamping t to 0..1 measures to the nearer end when p lies beyond the piece. The ends must
// differ, since the squared length is the divisor.
double DistanceToPiece(Point p, Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0., 1.);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// Of the pieces that meet the first square that any meets.
double ScanForNearest(const std::vector<SegmentEnds>& pieces, Point p) {
  std::optional<double> nearest;
  // Only a hit ends the doubling, so pieces must not be empty. A piece touching a corner of the
  // first square, about 45 away, is taken although another may lie 33 straight above p, just
  // outside it.
  for (int half_side = 32; !nearest; half_side *= 2) {
    for (const SegmentEnds& piece : pieces) {
      SegmentEnds clipped = piece;
      if (!ClipSegmentToRect(clipped.from, clipped.to, RectAround(p, p).Grown(half_side))) continue;
      nearest = std::min(nearest.value_or(1e18), DistanceToPiece(p, piece.from, piece.to));
    }
  }
  return *nearest;
}

TEST(RoadSnapper, AgreesWithALinearScanAcrossTilesAndLayers) {
  std::mt19937 random(1);
  const auto metres = [&](int range) { return static_cast<double>(random() % range); };
  MapSketch sketch;
  for (int i = 0; i < 60; ++i) {
    std::vector<Metres> points = {{metres(3000), metres(3000)}};
    while (points.size() < 4) {
      points.push_back({points.back().x + 20 + metres(150), points.back().y + metres(300) - 150});
    }
    sketch.Road(points, {.road_class = i % 9});
  }
  const TestMap map(sketch, {.tile_features = 3});
  RoadAccessor accessor(map.Database());
  std::vector<SegmentEnds> pieces;
  for (int id = 1; id <= 60; ++id) {
    const CPairArray shape = accessor.GetSegmentPoints(id);
    for (int i = 1; i < shape.Count(); ++i) pieces.push_back({shape[i - 1], shape[i]});
  }

  for (int i = 0; i < 300; ++i) {
    const Point p = map.At(metres(5000) - 1000, metres(5000) - 1000);
    const RoadLocation found = SnapPointToRoad(map.Database(), p, false).value();
    EXPECT_NEAR(PointDistance(p, found.point), ScanForNearest(pieces, p), 2);
    const CPairArray shape = accessor.GetSegmentPoints(found.segment);
    EXPECT_LT(DistanceToPiece(found.point, shape[found.shape_index], shape[found.shape_index + 1]),
              1);
    EXPECT_LE(PointDistance(accessor.PositionAtDistance(found.segment, found.distance).point,
                            found.point),
              3);
  }
}

TEST(RoadSnapper, PrefersImportantAndConnectedRoadsWithinReach) {
  MapSketch sketch;
  const int lane = sketch.Road({{0, 0}, {100, 0}});
  const int highway = sketch.Road({{0, 20}, {100, 20}}, {.road_class = 0});
  const int connected = sketch.Street({{0, 900}, {100, 900}, {200, 900}})[0];
  const int remote = sketch.Road({{40000, 0}, {40100, 0}});
  const TestMap map(sketch);
  const auto snapped = [&](Point point, bool connected_only) {
    const auto location = SnapPointToRoad(map.Database(), point, connected_only);
    return location ? location->segment : 0;
  };
  // At 9 the lane is nearer (9 against 11); at 10 both are equally far and the road of class 0
  // wins.
  EXPECT_EQ(snapped(map.At(50, 9), false), lane);
  EXPECT_EQ(snapped(map.At(50, 10), false), highway);
  EXPECT_EQ(snapped(map.At(50, 9), true), connected);
  // The connected street is some 40 km away here, so a road that joins no other is taken after
  // all.
  EXPECT_EQ(snapped(map.At(40050, 9), true), remote);
  // The reach ends between 20 and 27 km: beyond it no road is found and the lambda gives 0.
  EXPECT_EQ(snapped(map.At(50, -20000), false), lane);
  EXPECT_EQ(snapped(map.At(50, -27000), false), 0);
  EXPECT_EQ(snapped({INT32_MAX, INT32_MIN}, true), 0);
}

TEST(RoadSnapper, PassesOverALineThatIsNoRoad) {
  MapSketch sketch;
  const int line = sketch.Road({{0, 0}, {100, 0}});
  const int road = sketch.Road({{0, 50}, {100, 50}});
  const TestMap map(sketch, {}, "Test.dtb");
  DetachFromNetwork(*map.Database(), line);

  for (const bool connected_only : {false, true}) {
    // The detached line is 1 m from the point and the road 49 m, yet the road must win in both
    // modes.
    EXPECT_EQ(SnapPointToRoad(map.Database(), map.At(50, 1), connected_only).value().segment, road);
  }
}

TEST(Shape, IsCutAtAPlaceAndToleratesAPieceWithoutLength) {
  const CPairArray shape = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_TRUE((CopyPointsWithStart(shape, 1, {10, 4}) == CPairArray{{10, 4}, {10, 10}, {20, 10}}));
  EXPECT_TRUE((CopyPointsAndAppend(shape, 1, {10, 4}) == CPairArray{{0, 0}, {10, 0}, {10, 4}}));
  EXPECT_EQ(ProjectOntoPiece({5, 5}, {1, 2}, {1, 2}), (Point{1, 2}));
}

}  // namespace
}  // namespace tarnwick
