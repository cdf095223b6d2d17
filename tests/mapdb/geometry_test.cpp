/*
 * Tests the plane geometry used for cutting and rebuilding shapes: triangle against span and
 * rectangle, cuts along a line, splits into quadrants, and triangulation from an outline graph.
 * Where a result is hard to write down, the tests compare something that must not change, such as
 * doubled area, point cover or the outcome for the reversed input. Random shapes come from
 * generators with fixed seeds, so a failing round comes up again in the next run. Areas are kept
 * doubled so that they stay whole numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "foundation/core/math.h"
#include "mapdb/geometry/outline_triangulator.h"
#include "mapdb/geometry/quadrant_split.h"
#include "mapdb/geometry/ring_clip.h"
#include "mapdb/geometry/segment_cut.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

using Loop = std::vector<Point>;

// Gives coordinates from 0 to range - 1, so range must be above zero. Braces fix the order of the
// two draws, x before y, which keeps the shapes the same on every compiler.
Point RandomPoint(std::mt19937& random, int range) {
  return {static_cast<int>(random() % range), static_cast<int>(random() % range)};
}

Triangle RandomTriangle(std::mt19937& random, int range) {
  return {RandomPoint(random, range), RandomPoint(random, range), RandomPoint(random, range)};
}

// The modulo joins the last point to the first, so callers give each corner once.
void AddLoop(COutlineGraph& graph, const Loop& loop) {
  for (size_t i = 0; i < loop.size(); ++i) graph.AddEdge(loop[i], loop[(i + 1) % loop.size()]);
}

// Adds up the cross products of neighbouring corners. The sum is negative for one direction of
// travel, and taking the absolute value makes holes and outer loops alike.
uint64_t DoubledLoopArea(const Loop& loop) {
  int64_t sum = 0;
  for (size_t i = 0; i < loop.size(); ++i) sum += Cross64(loop[i], loop[(i + 1) % loop.size()]);
  return std::abs(sum);
}

// The angle grows steadily and the distance stays between half the radius and the radius, so the
// loop never crosses itself. The radius must be at least 2, or the modulo would divide by zero.
Loop Star(std::mt19937& random, Point centre, int radius, int corners) {
  Loop loop;
  for (int i = 0; i < corners; ++i) {
    const double reach = radius / 2 + random() % (radius / 2);
    const double angle = 2 * PI * i / corners;
    loop.push_back(centre + Point{RoundToInt(reach * cos(angle)), RoundToInt(reach * sin(angle))});
  }
  return loop;
}

// Written with line crossings, where the code under test looks for a separating side.
bool ColumnMeetsTriangle(const Triangle& t, int x, int y0, int y1) {
  // The start values are crossed over on purpose: if no side meets the column, low stays huge and
  // the final test fails. Otherwise a triangle, being convex, covers everything between its lowest
  // and highest crossing. Crossings come in half units, hence the doubled bounds.
  int64_t low = INT64_MAX;
  int64_t high = INT64_MIN;
  for (const auto& [a, b] : {std::pair(t.p0, t.p1), std::pair(t.p1, t.p2), std::pair(t.p2, t.p0)}) {
    if (const auto crossing = SegmentLineCrossing(x, a.x, a.y, b.x, b.y)) {
      low = std::min(low, crossing->low);
      high = std::max(high, crossing->high);
    }
  }
  return low <= 2 * y1 && high >= 2 * y0;
}

TEST(Triangle, MeetsSpansExactlyEvenWithoutArea) {
  std::mt19937 random(1);
  for (int round = 0; round < 20000; ++round) {
    // Coordinates from 0 to 7 make flat triangles, shared corners and bare touches frequent.
    const Triangle triangle = RandomTriangle(random, 8);
    const Rect r = RectAround(RandomPoint(random, 8), RandomPoint(random, 8));
    ASSERT_EQ(SpanMeetsTriangleV(triangle, r.x0, r.y0, r.y1),
              ColumnMeetsTriangle(triangle, r.x0, r.y0, r.y1));
    // With x and y exchanged, the column test also answers for rows.
    const Triangle turned = {SwapPointXY(triangle.p0), SwapPointXY(triangle.p1),
                             SwapPointXY(triangle.p2)};
    ASSERT_EQ(SpanMeetsTriangleH(triangle, r.y0, r.x0, r.x1),
              ColumnMeetsTriangle(turned, r.y0, r.x0, r.x1));
    // A triangle that meets none of the rectangle's sides lies wholly inside or wholly outside, so
    // looking at one corner is enough to tell which.
    const bool expected = PointInRect(triangle.p0, r) ||
                          ColumnMeetsTriangle(triangle, r.x0, r.y0, r.y1) ||
                          ColumnMeetsTriangle(triangle, r.x1, r.y0, r.y1) ||
                          ColumnMeetsTriangle(turned, r.y0, r.x0, r.x1) ||
                          ColumnMeetsTriangle(turned, r.y1, r.x0, r.x1);
    ASSERT_EQ(TriangleMeetsRect(triangle, r), expected);
  }
}

// Neighbouring shapes may run along the same edge in opposite directions. If the cut depended on
// the direction, a gap or an overlap could open between them.
TEST(SegmentCut, CutsASegmentAndItsReverseAtTheSamePoint) {
  const struct {
    Point low, high, cut;
  } cases[] = {{{0, 0}, {3, 10}, {1, 5}},
               {{0, 0}, {-3, 10}, {-1, 5}},
               {{0, -1000000000}, {1000000000, 1000000000}, {500000002, 5}}};
  for (const auto& c : cases) {
    EXPECT_EQ(SegmentsToPolyline(CutSegmentsAtY(PolylineSegments({c.low, c.high}), 5)),
              CPairArray({c.low, c.cut, c.high}));
    EXPECT_EQ(SegmentsToPolyline(CutSegmentsAtY(PolylineSegments({c.high, c.low}), 5)),
              CPairArray({c.high, c.cut, c.low}));
  }
}

TEST(RingClip, GivesNorthThenSouthAndLeavesATouchingRingAlone) {
  const CPairArray ring = {{0, 0}, {10, 0}, {0, 10}, {0, 0}};
  const auto parts = ClipRingAtY(ring, 5);
  ASSERT_EQ(parts.Count(), 2);
  // The sloping side x + y = 10 meets the cut at (5, 5). Both parts come back closed, with their
  // first point repeated at the end.
  EXPECT_EQ(parts[0], CPairArray({{0, 5}, {0, 0}, {10, 0}, {5, 5}, {0, 5}}));
  EXPECT_EQ(parts[1], CPairArray({{5, 5}, {0, 10}, {0, 5}, {5, 5}}));
  // At 0 and at 10 the line touches the ring without dividing it, so the result is the ring itself
  // and no empty second part.
  for (const int y : {0, 10}) EXPECT_EQ(ClipRingAtY(ring, y), CVector<CPairArray>{ring});
}

TEST(QuadrantSplit, TrianglePiecesKeepTheAreaAndStayInTheirQuadrants) {
  std::mt19937 random(2);
  const Point centre = {500, 500};
  for (int round = 0; round < 1000; ++round) {
    const Triangle triangle = RandomTriangle(random, 1001);
    const auto pieces = SplitTrianglesToQuadrants({triangle}, centre);
    double area = 0;
    for (int q = 0; q < QUADRANT_COUNT; ++q) {
      // Quadrants count west to east and then north to south: 1 is north-east, 2 is south-west.
      // The squares share their borders, so a cut point on x = 500 is valid on both sides.
      const Rect square = Rect{0, 0, 500, 500}.Moved(q % 2 * 500, q / 2 * 500);
      for (const Triangle& piece : pieces[q]) ASSERT_TRUE(RectInside(piece.Bounds(), square));
      area += DoubledMeshArea(pieces[q]);
    }
    // Each cut point moves by less than one unit.
    ASSERT_NEAR(area, triangle.DoubledArea(), 4000);
  }
  const Triangle on_line = {{500, 0}, {500, 10}, {500, 20}};
  // A flat triangle on the dividing line is kept, and it goes to one quadrant, the eastern one.
  EXPECT_EQ(SplitTrianglesToQuadrants({on_line}, centre)[1], CTriangleArray{on_line});
}

TEST(QuadrantSplit, APolylineMayReturnToAQuadrant) {
  const auto pieces =
      SplitPolylineToQuadrants({{0, 0}, {20, 0}, {20, 10}, {4, 10}, {4, 2}, {2, 2}}, {10, 10});
  // Each piece starts at the point where the one before it ended, so the pieces can be joined
  // again. The stretch along y = 10 lies on the dividing line and counts as south, first in
  // quadrant 3 and then in 2, before the line returns to quadrant 0.
  const PolylinePiece expected[] = {{{{0, 0}, {10, 0}}, 0},
                                    {{{10, 0}, {20, 0}, {20, 10}}, 1},
                                    {{{20, 10}, {10, 10}}, 3},
                                    {{{10, 10}, {4, 10}}, 2},
                                    {{{4, 10}, {4, 2}, {2, 2}}, 0}};
  ASSERT_EQ(pieces.Count(), 5);
  for (int i = 0; i < pieces.Count(); ++i) {
    EXPECT_EQ(pieces[i].points, expected[i].points);
    EXPECT_EQ(pieces[i].quadrant, expected[i].quadrant);
  }
  // One point has no segment and gives no piece.
  EXPECT_TRUE(SplitPolylineToQuadrants({Point{1, 1}}, {10, 10}).IsEmpty());
}

TEST(Outline, OverlappingEdgesCancel) {
  COutlineGraph graph;
  graph.AddEdge({0, 0}, {10, 0});
  // The shared stretch from 0 to 4 is removed, leaving the edge from (4, 0) to (10, 0). That gives
  // one flat triangle, and the graph is used up in the process.
  graph.AddEdge({0, 0}, {4, 0});
  ASSERT_EQ(graph.VertexCount(), 2);
  EXPECT_EQ(RetriangulateOutline(graph), CTriangleArray({Triangle{{4, 0}, {10, 0}, {4, 0}}}));
  EXPECT_EQ(graph.VertexCount(), 0);
}

TEST(Outline, RebuildDropsInnerAndStraightVertices) {
  const Point middle = {4, 6};
  const Loop loop = {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}};
  CTriangleArray fan;
  // Every spoke from the middle belongs to two triangles and cancels, so the middle vertex
  // vanishes. The point (5, 0) lies on a straight side and goes too, and five triangles become
  // two.
  for (size_t i = 0; i < loop.size(); ++i) fan.Append({middle, loop[i], loop[(i + 1) % 5]});
  EXPECT_EQ(RebuildMesh(fan),
            CTriangleArray({{{0, 10}, {0, 0}, {10, 0}}, {{0, 10}, {10, 0}, {10, 10}}}));
  EXPECT_TRUE(RebuildMesh({}).IsEmpty());
}

// The triangles' sides cancel to the outline, so with the right area they cover it exactly once.
TEST(Outline, PolygonsWithHolesKeepTheirArea) {
  std::mt19937 random(3);
  for (int round = 0; round < 20; ++round) {
    COutlineGraph graph;
    const Loop outer = Star(random, {500000000, 500000000}, 400000000, 100);
    AddLoop(graph, outer);
    uint64_t area = DoubledLoopArea(outer);
    // The holes cannot touch each other: their centres are 80000000 apart and their radius is
    // 39000000. The farthest hole corner is about 152 million from the middle, and the outer star
    // stays nearly 200 million away.
    for (int i = 0; i < 9; ++i) {
      const Point centre = {420000000 + i % 3 * 80000000, 420000000 + i / 3 * 80000000};
      const Loop hole = Star(random, centre, 39000000, 4 + i);
      AddLoop(graph, hole);
      area -= DoubledLoopArea(hole);
    }
    // The area must match to the last unit, at coordinates of several hundred million. The last
    // argument alternates, so both of its settings are tried.
    EXPECT_EQ(DoubledMeshArea(RetriangulateMesh(graph, true, round % 2 == 0)), area);
    EXPECT_EQ(graph.VertexCount(), 0);
  }
}

// Random halves of grid squares give islands, holes, and loops that meet at corners and on edges.
TEST(Outline, LoopsThatTouchKeepTheirArea) {
  std::mt19937 random(4);
  // In this fixed mesh a corner of the second triangle, (10, 10), lies halfway along a side of the
  // first. The random meshes below, which place all corners on grid points, have no such contact.
  std::vector<CTriangleArray> meshes = {
      {{{10, 0}, {10, 20}, {0, 10}}, {{10, 10}, {20, 10}, {20, 20}}}};
  while (meshes.size() < 150) {
    CTriangleArray& mesh = meshes.emplace_back();
    for (int square = 0; square < 36; ++square) {
      const Point a = {square % 6 * 10, square / 6 * 10};
      // Either half of a square is left out about one time in four.
      if (random() % 4 != 0) mesh.Append({a, a + Point{10, 0}, a + Point{10, 10}});
      if (random() % 4 != 0) mesh.Append({a, a + Point{0, 10}, a + Point{10, 10}});
    }
  }
  for (const CTriangleArray& mesh : meshes) {
    COutlineGraph graph;
    // A side shared by two triangles is added twice and cancels, so just the outline remains in
    // the graph.
    AddMeshEdges(graph, mesh);
    ASSERT_EQ(DoubledMeshArea(RetriangulateOutline(graph)), DoubledMeshArea(mesh));
  }
}

TEST(Outline, OverlappingTrianglesAreKeptAsTheyAre) {
  const CTriangleArray crossing = {{{4, 15}, {5, 6}, {8, 18}}, {{0, 3}, {16, 19}, {10, 7}}};
  COutlineGraph graph;
  AddMeshEdges(graph, crossing);
  // Sides that cross away from any vertex give no usable outline. The empty result tells
  // RebuildMesh to hand back its input.
  EXPECT_TRUE(RetriangulateOutline(graph).IsEmpty());
  EXPECT_EQ(RebuildMesh(crossing), crossing);

  std::mt19937 random(5);
  for (int round = 0; round < 1000; ++round) {
    CTriangleArray mesh;
    for (int i = 0; i < 2 + round % 4; ++i) mesh.Append(RandomTriangle(random, 20));
    const CTriangleArray rebuilt = RebuildMesh(mesh);
    for (int probe = 0; probe < 20; ++probe) {
      const Point point = RandomPoint(random, 20);
      const auto covers = [&](const CTriangleArray& triangles) {
        return std::any_of(triangles.begin(), triangles.end(), [&](const Triangle& t) {
          // Flat triangles are left out of the comparison: they cover no area, and a rebuild may
          // drop them.
          return t.DoubledArea() > 0 && PointInTriangleClosed(t, point);
        });
      };
      ASSERT_EQ(covers(rebuilt), covers(mesh)) << "round " << round;
    }
  }
}

TEST(Outline, AnOutlineThatIsNotClosedGivesNothing) {
  COutlineGraph graph;
  // Two loose edges form no loop, so there is no inside to fill.
  graph.AddEdge({0, 0}, {5, 5});
  graph.AddEdge({20, 1}, {30, 9});
  EXPECT_TRUE(RetriangulateOutline(graph).IsEmpty());
}

}  // namespace
}  // namespace tarnwick
