/*
 * Breaks point lists into segments, cuts these at a line and joins them again, keeping order and
 * direction throughout. The cut at x exchanges the coordinates and uses the cut at y, so both
 * round alike.
 */
#include "mapdb/geometry/segment_cut.h"

#include <utility>

namespace tarnwick {
namespace {

void CutSegmentAtY(const Rect& segment, int32_t y, CRectArray& pieces) {
  Point low = {segment.x0, segment.y0};
  Point high = {segment.x1, segment.y1};
  // Measuring from the end with the smaller y makes the rounding independent of direction: (0, 0)
  // to (5, 3) cut at y = 1 gives x = 5 / 3 = 1, while measuring from (5, 3) would give 5 - 10 / 3
  // = 2.
  if (low.y > high.y) std::swap(low, high);
  if (y <= low.y || y >= high.y) {
    pieces.Append(segment);
    return;
  }
  const int64_t run = (int64_t{high.x} - low.x) * (int64_t{y} - low.y) / (int64_t{high.y} - low.y);
  const auto x = static_cast<int32_t>(low.x + run);
  pieces.Append({segment.x0, segment.y0, x, y});
  pieces.Append({x, y, segment.x1, segment.y1});
}

}  // namespace

CRectArray PolylineSegments(const CPairArray& points) {
  CRectArray segments;
  for (int i = 1; i < points.Count(); ++i) {
    segments.Append({points[i - 1].x, points[i - 1].y, points[i].x, points[i].y});
  }
  return segments;
}

// Relies on each segment starting where the one before it ends.
CPairArray SegmentsToPolyline(const CRectArray& segments) {
  CPairArray points;
  for (const Rect& segment : segments) points.Append({segment.x0, segment.y0});
  if (!segments.IsEmpty()) points.Append({segments.Last().x1, segments.Last().y1});
  return points;
}

CRectArray CutSegmentsAtY(const CRectArray& segments, int32_t y) {
  CRectArray pieces;
  for (const Rect& segment : segments) CutSegmentAtY(segment, y, pieces);
  return pieces;
}

CRectArray CutSegmentsAtX(const CRectArray& segments, int32_t x) {
  CRectArray pieces;
  for (const Rect& segment : segments) CutSegmentAtY(SwapSegmentXY(segment), x, pieces);
  for (Rect& piece : pieces) piece = SwapSegmentXY(piece);
  return pieces;
}

}  // namespace tarnwick
