/*
 * Splits a convex ring at a line by cutting its segments there, giving each a side and closing
 * each side's segments into a ring. The cut at x runs the same code with x and y exchanged, so
 * that north stands for west. FanTriangulate turns such rings into triangles.
 */
#include "mapdb/geometry/ring_clip.h"

#include <algorithm>
#include <functional>

#include "mapdb/geometry/segment_cut.h"

namespace tarnwick {
namespace {

enum Side : uint8_t { NORTH, SOUTH, ON_LINE };

Side SegmentSideOfY(const Rect& segment, int32_t y) {
  // The segments have already been cut at y, so one end off the line decides for the whole
  // segment.
  if (segment.y0 > y || segment.y1 > y) return SOUTH;
  return segment.y0 < y || segment.y1 < y ? NORTH : ON_LINE;
}

// A segment on the line joins the one before it or, at the start of the ring, the one after it.
CVector<Side> SidesOfY(const CRectArray& segments, int32_t y) {
  CVector<Side> sides;
  for (const Rect& segment : segments) {
    const Side side = SegmentSideOfY(segment, y);
    sides.Append(side == ON_LINE && !sides.IsEmpty() ? sides.Last() : side);
  }
  Side following = SOUTH;
  // The backward pass fills entries left at the start: ON_LINE, NORTH, SOUTH becomes NORTH, NORTH,
  // SOUTH. No ON_LINE may remain, since the side is the index into the two runs of ClipRingAtY.
  for (int i = sides.Count() - 1; i >= 0; --i) {
    if (sides[i] == ON_LINE) sides[i] = following;
    following = sides[i];
  }
  return sides;
}

void CloseSegmentRun(CRectArray& run) {
  run.Append({run.Last().x1, run.Last().y1, run[0].x0, run[0].y0});
}

CPairArray Transposed(CPairArray ring) {
  for (Point& point : ring) point = SwapPointXY(point);
  return ring;
}

}  // namespace

CVector<CPairArray> ClipRingAtY(const CPairArray& ring, int32_t y) {
  const CRectArray segments = CutSegmentsAtY(PolylineSegments(ring), y);
  if (segments.IsEmpty()) return {};
  const CVector<Side> sides = SidesOfY(segments, y);
  const Side* change = std::adjacent_find(sides.begin(), sides.end(), std::not_equal_to());
  if (change == sides.end()) return {SegmentsToPolyline(segments)};

  // Starting at a change of side keeps each side's segments in one unbroken run.
  const int start = static_cast<int>(change - sides.begin()) + 1;
  CRectArray runs[2];
  // The ring (0, 0), (20, 0), (0, 20), (0, 0) cut at 10 has the sides N, N, S, S, N; starting at
  // index 2 they come as S, S, N, N, N.
  for (int step = 0; step < segments.Count(); ++step) {
    const int i = (start + step) % segments.Count();
    runs[sides[i]].Append(segments[i]);
  }
  CVector<CPairArray> parts;
  for (CRectArray& run : runs) {
    CloseSegmentRun(run);
    parts.Append(SegmentsToPolyline(run));
  }
  return parts;
}

CVector<CPairArray> ClipRingAtX(const CPairArray& ring, int32_t x) {
  CVector<CPairArray> parts = ClipRingAtY(Transposed(ring), x);
  for (CPairArray& part : parts) part = Transposed(std::move(part));
  return parts;
}

CTriangleArray FanTriangulate(const CPairArray& ring) {
  CTriangleArray triangles;
  // A ring of 5 points has 4 corners and gives 2 triangles; fewer than 4 points give none.
  for (int i = 1; i + 2 < ring.Count(); ++i) triangles.Append({ring[0], ring[i], ring[i + 1]});
  return triangles;
}

}  // namespace tarnwick
