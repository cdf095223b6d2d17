// Cutting line segments at a horizontal or vertical line. A segment is held in a Rect and runs
// from (x0, y0) to (x1, y1). A segment and its reverse are cut at the same point, so neighbours
// that share an edge still share it afterwards.
#pragma once

#include <cstdint>

#include "foundation/containers/array.h"

namespace tarnwick {

constexpr Point SwapPointXY(Point p) { return {p.y, p.x}; }
constexpr Rect SwapSegmentXY(const Rect& s) { return {s.y0, s.x0, s.y1, s.x1}; }

// No segment for fewer than two points.
CRectArray PolylineSegments(const CPairArray& points);
// The start of every segment, then the end of the last.
CPairArray SegmentsToPolyline(const CRectArray& segments);

// Replaces each segment that crosses the line by its two pieces. Touching is not crossing.
CRectArray CutSegmentsAtY(const CRectArray& segments, int32_t y);
CRectArray CutSegmentsAtX(const CRectArray& segments, int32_t x);

}  // namespace tarnwick
