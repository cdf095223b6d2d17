// The primitives against a slow model that walks every step and stamps the pen at each.
#include "gui/graphics/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <random>
#include <vector>

#include "gui/graphics/canvas.h"
#include "gui/graphics/circle_step.h"
#include "support/graphics/image_file.h"

namespace tarnwick {
namespace {

constexpr Colour INK = 0xF81F;
constexpr int SIZE = 48;

bool Above(Point a, Point b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); }

// Gives the pixels of a line, starting at the upper end so that both directions yield the same
// ones. The longer axis advances by one per step, and the shorter offset is minor * k / major
// rounded to nearest, halves up. From (0, 0) to (4, 2) the rows are 0, 1, 1, 2, 2. Equal ends give
// one point and skip the division by zero.
std::vector<Point> ModelWalk(Point a, Point b) {
  if (Above(b, a)) std::swap(a, b);
  const int dx = std::abs(b.x - a.x), dy = b.y - a.y, sign = b.x < a.x ? -1 : 1;
  const int major = std::max(dx, dy), minor = std::min(dx, dy);
  std::vector<Point> points;
  for (int k = 0; k <= major; ++k) {
    const int offset = major == 0 ? 0 : (2 * minor * k + major) / (2 * major);
    points.push_back(dx >= dy ? Point{a.x + sign * k, a.y + offset}
                              : Point{a.x + sign * offset, a.y + k});
  }
  return points;
}

// Stamps the pen at each point of the walk: one pixel when radius equals mode, a plus of five
// pixels for radius 1 with mode 0, and rings for larger radii. Radius 0 with mode 1 leaves no ink.
void ModelLine(CCanvas& canvas, Point a, Point b, int mode, int radius) {
  const std::vector<Point> points = ModelWalk(a, b);
  for (Point p : points) {
    if (radius == mode) {
      canvas.SetPixel(p.x, p.y, INK);
    } else if (radius == 1) {
      canvas.FillRectLTRB(p.x - 1, p.y, p.x + 1, p.y, INK);
      canvas.FillRectLTRB(p.x, p.y - 1, p.x, p.y + 1, INK);
    } else if (radius > 1) {
      canvas.DrawCircleInner1(p.x, p.y, radius, INK);
      if (mode == PEN_FULL) canvas.DrawCircle(p.x, p.y, radius, INK);
      if (mode == PEN_INNER) canvas.DrawCircleInner2(p.x, p.y, radius, INK);
    }
  }
  // Rings of later points sweep over the inside of earlier ones, but nothing follows the last
  // point, so its disc is filled here. One octant of circle steps is enough, because the two
  // rectangles mirror it into the others.
  if (radius < 2) return;
  const Point end = points.back();
  for (CircleStep s = CircleStepBegin(radius); s.x - mode >= s.y; CircleStepNext(s)) {
    const int x = s.x - mode;
    canvas.FillRectLTRB(end.x - x, end.y - s.y, end.x + x, end.y + s.y, INK);
    canvas.FillRectLTRB(end.x - s.y, end.y - x, end.x + s.y, end.y + x, INK);
  }
}

// Fills from the leftmost to the rightmost edge pixel of every row. After sorting, one path runs
// through the middle corner and the other straight from top to bottom, so both cover the same rows
// and ends.at(y) finds its entry.
void ModelTriangle(CCanvas& canvas, std::array<Point, 3> v) {
  std::sort(v.begin(), v.end(), Above);
  std::vector<Point> left = ModelWalk(v[0], v[1]), right = ModelWalk(v[0], v[2]);
  for (Point p : ModelWalk(v[1], v[2])) left.push_back(p);
  // A positive product puts the middle corner right of the long edge: (0, 0), (10, 5), (0, 10)
  // gives 10 * 10 - 5 * 0 = 100. The paths then change sides.
  if (Cross64(v[1] - v[0], v[2] - v[0]) > 0) std::swap(left, right);
  std::map<int, int> starts, ends;
  // emplace stores p.x on the first visit to a row and otherwise returns the value already there,
  // so the smallest is kept.
  for (Point p : left) starts[p.y] = std::min(starts.emplace(p.y, p.x).first->second, p.x);
  for (Point p : right) ends[p.y] = std::max(ends.emplace(p.y, p.x).first->second, p.x);
  for (auto [y, start] : starts) {
    for (int x = start; x <= ends.at(y); ++x) canvas.SetPixel(x, y, INK);
  }
}

// Plots traced pixels in INK, so that the tracing functions can be compared with the drawing ones.
struct InkSink final : CPixelSink {
  void Plot(CSurface& surface, int x, int y) override { surface.SetPixel(x, y, INK); }
};

class Raster : public testing::Test {
 protected:
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  Point Near(Point p, int reach) {
    return p + Point{Between(-reach, reach), Between(-reach, reach)};
  }

  // Clears the three canvases and gives them one random clip rectangle.
  void Restart() {
    // The corners range from -6 to 54 on a surface of 48, so the clip may reach past its edges.
    const Rect clip = RectAround(Near(CENTRE, 30), Near(CENTRE, 30));
    for (CCanvas* canvas : {&drawn_, &traced_, &expected_}) {
      // Widen the clip first, so that clearing is not held to the clip of the last round.
      canvas->SetClipRect(canvas->Surface().Bounds());
      canvas->Clear(0);
      canvas->SetClipRect(clip);
    }
  }

  static constexpr Point CENTRE = {SIZE / 2, SIZE / 2};
  // The fixed seed repeats the same rounds in each run, so the round number in a failure message
  // can be reproduced.
  std::mt19937 random_{7};
  CCanvas drawn_{SIZE, SIZE}, traced_{SIZE, SIZE}, expected_{SIZE, SIZE};
  InkSink sink_;
};

TEST_F(Raster, ClippedLinesHaveThePixelsOfTheWholeWalk) {
  for (int round = 0; round < 2500; ++round) {
    Restart();
    const Point a = Near(CENTRE, 40), b = Near(a, round % 3 == 0 ? 4 : 70);
    const int mode = Between(0, 1), radius = Between(0, round % 10 == 0 ? 20 : 6);
    drawn_.DrawLine(a.x, a.y, b.x, b.y, mode, radius, INK);
    // The ends are swapped on purpose: the direction of a line must not change its pixels.
    traced_.TraceLine(b.x, b.y, a.x, a.y, mode, radius, sink_);
    ModelLine(expected_, a, b, mode, radius);
    ASSERT_TRUE(SamePixels(drawn_, expected_)) << "round " << round << ", radius " << radius;
    ASSERT_TRUE(SamePixels(traced_, expected_)) << "round " << round;
  }
}

TEST_F(Raster, ATallLineHasNoSeams) {
  CCanvas drawn(SIZE, 700), expected(SIZE, 700);
  // 681 rows for 32 columns make steep runs of about 21 rows, without any clip that could hide a
  // gap.
  drawn.DrawLine(40, 9, 8, 690, PEN_FULL, 4, INK);
  ModelLine(expected, {40, 9}, {8, 690}, PEN_FULL, 4);
  EXPECT_TRUE(SamePixels(drawn, expected));
}

TEST_F(Raster, ClippedTrianglesSpanTheirEdges) {
  for (int round = 0; round < 2500; ++round) {
    Restart();
    const int reach = round % 3 == 0 ? 3 : 60;
    const Point a = Near(CENTRE, 30), b = Near(a, reach);
    // Every seventh round puts the corners on one line: (0, 0), (2, 1) and (4, 2) enclose no area,
    // yet their edge pixels must appear.
    const Point c = round % 7 == 0 ? b + (b - a) : Near(a, reach);
    drawn_.FillTriangle(a.x, a.y, b.x, b.y, c.x, c.y, INK);
    SurfaceTraceTriangle(traced_.Surface(), c.x, c.y, a.x, a.y, b.x, b.y, sink_);
    ModelTriangle(expected_, {a, b, c});
    ASSERT_TRUE(SamePixels(drawn_, expected_)) << "round " << round;
    ASSERT_TRUE(SamePixels(traced_, expected_)) << "round " << round;
  }
}

TEST_F(Raster, HugeShapesAreExactWhereTheyAreSeen) {
  // Even 1 << 30 makes the distance between the ends 1 << 31, one more than an int holds.
  for (int far : {1 << 30, INT_MAX}) {
    drawn_.Clear(0);
    expected_.Clear(0);
    drawn_.DrawLine(-far, -far, far, far, PEN_FULL, 3, INK);
    // Dividing and multiplying by 2 makes x even, which keeps the slope at exactly one half. The
    // line passes through (0, 30), as does the short model line below, and rounds at the same
    // columns.
    drawn_.DrawLine(far / 2 * 2, 30 - far / 2, -(far / 2 * 2), 30 + far / 2, PEN_FULL, 0, INK);
    // This line and the circle lie far off the surface and must leave no pixel, though far + 9
    // would overflow for INT_MAX.
    drawn_.DrawLine(far, -far, far - 5, far, PEN_FULL, 2, INK);
    drawn_.FillCircle(far, -far, 9, INK);
    ModelLine(expected_, {-99, -99}, {99, 99}, PEN_FULL, 3);
    ModelLine(expected_, {100, -20}, {-100, 80}, PEN_FULL, 0);
    EXPECT_TRUE(SamePixels(drawn_, expected_));

    drawn_.Clear(0);
    drawn_.FillTriangle(-far, -far, far, far, far, -far, INK);
    // The diagonal belongs to the triangle: 48 * 49 / 2 = 1176 pixels.
    EXPECT_EQ(CountPixels(drawn_, INK), SIZE * (SIZE + 1) / 2);
  }
}

TEST_F(Raster, CirclesFollowTheRecurrence) {
  // One quarter of the circle, indexed by the distances from its centre, is mirrored into the
  // other three. Colours are the character codes themselves, and the fill comes first because the
  // rings are drawn over it.
  const char* const quarter[] = {"oo21#", "oo21#", "221#.", "11#..", "##..."};
  drawn_.FillCircle(9, 9, 4, 'o');
  drawn_.DrawCircleInner2(9, 9, 4, '2');
  drawn_.DrawCircleInner1(9, 9, 4, '1');
  drawn_.DrawCircle(9, 9, 4, '#');
  for (int y = -4; y <= 4; ++y) {
    for (int x = -4; x <= 4; ++x) {
      const char wanted = quarter[std::abs(y)][std::abs(x)];
      EXPECT_EQ(drawn_.GetPixel(9 + x, 9 + y), wanted == '.' ? 0 : wanted) << x << ", " << y;
    }
  }
}

TEST_F(Raster, APatternRepeatsItsClipRectangleFromASurfaceOrigin) {
  CCanvas pattern(8, 8);
  for (int i = 0; i < 64; ++i) pattern.SetPixel(i % 8, i / 8, 100 + i);
  // Both corners are inside the rectangle, so the repeated tile is 5 x 3 pixels.
  pattern.SetClipRect({2, 1, 6, 3});
  drawn_.SetOrigin(3, 2);
  drawn_.FillTrianglePattern(-2, 0, 60, 9, 7, 40, pattern, 11, -1);
  drawn_.SetOrigin(0, 0);
  // These are the same corners with the origin (3, 2) added. The pattern's own start at (11, -1)
  // is not shifted.
  expected_.FillTriangle(1, 2, 63, 11, 10, 42, INK);
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      if (expected_.GetPixel(x, y) != INK) continue;
      // Adding 50, a multiple of 5, keeps the remainder from going negative left of column 11.
      // Column 11 itself maps to pattern column 2.
      expected_.SetPixel(x, y, pattern.GetPixel(2 + (x + 50 - 11) % 5, 1 + (y + 1) % 3));
    }
  }
  EXPECT_TRUE(SamePixels(drawn_, expected_));
}

TEST_F(Raster, CopiesWithinASurfaceIgnoreTheClipAndMayOverlap) {
  for (int round = 0; round < 100; ++round) {
    for (int y = 0; y < SIZE; ++y) {
      for (int x = 0; x < SIZE; ++x) {
        drawn_.Surface().Row(y)[x] = expected_.Surface().Row(y)[x] = y * SIZE + x;
      }
    }
    // Sizes run from -5 to 45, so empty and negative ones occur, and a target within 9 pixels
    // usually overlaps its source.
    const Point from = Near({10, 10}, 20), to = Near(from, 9), size = Near({20, 20}, 25);
    drawn_.SetClipRect({5, 5, 6, 6});
    drawn_.CopyRect(from.x, from.y, size.x, size.y, drawn_, to.x, to.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        if (!PointInRect(from + Point{x, y}, drawn_.Surface().Bounds())) continue;
        // The value is computed from the source position and not read back, so an overlap cannot
        // spoil the model. Targets of pixels from outside the surface keep their content.
        expected_.SetPixel(to.x + x, to.y + y, (from.y + y) * SIZE + from.x + x);
      }
    }
    ASSERT_TRUE(SamePixels(drawn_, expected_)) << "round " << round;
  }
}

TEST_F(Raster, AClipOffTheSurfaceStopsWritesButNotReads) {
  drawn_.Clear(7);
  drawn_.SetClipRect({SIZE, 0, SIZE + 9, SIZE});
  drawn_.ClearWhite();
  drawn_.DrawLine(0, 0, SIZE, SIZE, PEN_FULL, 5, INK);
  drawn_.FillTriangle(0, 0, 99, 0, 0, 99, INK);
  drawn_.FillCircle(SIZE, 5, 9, INK);
  EXPECT_EQ(CountPixels(drawn_, 7), SIZE * SIZE);
  EXPECT_EQ(drawn_.GetPixel(1, 1), 7);
  // Reads ignore the clip, but a point outside the surface gives 0.
  EXPECT_EQ(drawn_.GetPixel(SIZE, 1), 0);
}

}  // namespace
}  // namespace tarnwick
