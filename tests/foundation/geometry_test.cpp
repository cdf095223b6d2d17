/*
 * Checks integer geometry where rounding, overflow and ties decide the result. Expected values are
 * worked out by hand, except for the polar order, which is compared with atan2 over a small grid.
 */
#include "foundation/core/geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/rotation.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

TEST(Math, RoundsHalvesUpAndRootsDown) {
  EXPECT_EQ(Round(0.49999), 0);
  EXPECT_EQ(Round(-0.5), 0);
  EXPECT_EQ(Round(-0.51), -1);
  EXPECT_EQ(FloorDivide(-7, 2), -4);
  // Squares above 2^53 no longer all fit a double, so a root taken in floating point alone could
  // round root * root - 1 up to root.
  for (const uint64_t root : {1u, 4u, 94906267u, 1u << 31, 3037000499u, UINT32_MAX}) {
    EXPECT_EQ(ISqrt64(root * root), root);
    EXPECT_EQ(ISqrt64(root * root - 1), root - 1);
  }
  EXPECT_EQ(PowerOfTwoFloor(0), 1);
  EXPECT_EQ(PowerOfTwoFloor(1000), 512);
  EXPECT_EQ(PointDistance({1, 1}, {-2, 5}), 5);
  EXPECT_EQ(PointDistance({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}), INT32_MAX);
}

TEST(Geometry, PolarOrderIsThatOfAtan2) {
  std::vector<Point> vectors;
  for (int i = 0; i < 25; ++i) {
    // Index 12 is the origin, which has no direction. The grid keeps parallel vectors such as {1,
    // 1} and {2, 2}, which must compare equal.
    if (i != 12) vectors.push_back({i % 5 - 2, i / 5 - 2});
  }
  for (const Point a : vectors) {
    for (const Point b : vectors) {
      EXPECT_EQ(ComparePolarAngle(a, b), CompareValues(std::atan2(a.y, a.x), std::atan2(b.y, b.x)));
    }
  }
}

TEST(Geometry, ClippingKeepsTheDirection) {
  const struct {
    Point a, b, clipped_a, clipped_b;
  } cases[] = {{{-10, 5}, {20, 5}, {0, 5}, {10, 5}},
               {{5, 30}, {5, -3}, {5, 10}, {5, 0}},
               {{2, 2}, {22, 9}, {2, 2}, {10, 5}},
               {{INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}, {10, 10}, {0, 0}}};
  const Rect rect = {0, 0, 10, 10};
  for (auto c : cases) {
    EXPECT_TRUE(ClipSegmentToRect(c.a, c.b, rect));
    EXPECT_EQ(c.a, c.clipped_a);
    EXPECT_EQ(c.b, c.clipped_b);
  }
  // The bounding boxes overlap, but the line x + y = -4 misses the corner at the origin.
  Point a = {-8, 4}, b = {4, -8};
  EXPECT_FALSE(ClipSegmentToRect(a, b, rect)) << "passes outside the corner";
}

TEST(Geometry, CrossingsBetweenIntegersAreOdd) {
  // Results count half units: a crossing at the integer y gives 2y, one between y and y + 1 gives
  // 2y + 1. Here y is 0.5, so 1; below, 2.25 gives 5 and exactly -3 gives -6. A segment lying on
  // the line gives its two ends, 2 and 7, as 4 and 14.
  EXPECT_EQ(SegmentLineCrossing(2, 0, 0, 4, 1)->low, 1);
  EXPECT_EQ(SegmentLineCrossing(1, 4, 9, 0, 0)->high, 5);
  EXPECT_EQ(SegmentLineCrossing(2, 0, 0, 4, -6)->low, -6);
  EXPECT_EQ(SegmentLineCrossing(3, 3, 7, 3, 2)->low, 4);
  EXPECT_EQ(SegmentLineCrossing(3, 3, 7, 3, 2)->high, 14);
  EXPECT_FALSE(SegmentLineCrossing(5, 0, 0, 4, 1));
}

TEST(Rotation, TruncatesTowardZero) {
  const CRotation rotation(PI / 6);
  EXPECT_EQ(rotation.Rotate({101, 0}), (Point{87, 50}));
  EXPECT_EQ(rotation.Unrotate({101, 0}), (Point{87, -50}));
  EXPECT_EQ(CRotation().Rotate({INT32_MAX, INT32_MIN}), (Point{INT32_MAX, INT32_MIN}));
}

}  // namespace
}  // namespace tarnwick
