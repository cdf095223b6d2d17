/*
 * Cuts triangles and polylines at both lines through a centre and files the pieces by quadrant.
 * The cut at y comes first; a later cut at x adds points between the ends of a segment, so no
 * piece gets back over the first line. Only then is the quadrant chosen, from the smallest x and y
 * of a piece.
 */
#include "mapdb/geometry/quadrant_split.h"

#include "mapdb/geometry/ring_clip.h"
#include "mapdb/geometry/segment_cut.h"

namespace tarnwick {
namespace {

bool CrossesCentreLine(const Rect& bounds, Point centre) {
  return (bounds.x0 < centre.x && centre.x < bounds.x1) ||
         (bounds.y0 < centre.y && centre.y < bounds.y1);
}

}  // namespace

int TriangleQuadrant(const Triangle& triangle, Point centre) {
  return PointQuadrant(triangle.Bounds().TopLeft(), centre);
}

int SegmentQuadrant(const Rect& segment, Point centre) {
  return PointQuadrant({std::min(segment.x0, segment.x1), std::min(segment.y0, segment.y1)},
                       centre);
}

void SplitTriangleToQuadrants(const Triangle& triangle, Point centre, QuadrantTriangles& pieces) {
  const auto keep = [&](const Triangle& piece) {
    pieces[TriangleQuadrant(piece, centre)].Append(piece);
  };
  // A triangle that crosses neither line keeps its corners in their order, and is filed even when
  // it has no area.
  if (!CrossesCentreLine(triangle.Bounds(), centre)) return keep(triangle);

  const CPairArray ring = {triangle.p0, triangle.p1, triangle.p2, triangle.p0};
  for (const CPairArray& half : ClipRingAtY(ring, centre.y)) {
    for (const CPairArray& quarter : ClipRingAtX(half, centre.x)) {
      for (const Triangle& piece : FanTriangulate(quarter)) keep(piece);
    }
  }
}

QuadrantTriangles SplitTrianglesToQuadrants(const CTriangleArray& triangles, Point centre) {
  QuadrantTriangles pieces;
  for (const Triangle& triangle : triangles) SplitTriangleToQuadrants(triangle, centre, pieces);
  return pieces;
}

CVector<PolylinePiece> SplitPolylineToQuadrants(const CPairArray& polyline, Point centre) {
  CVector<PolylinePiece> pieces;
  for (const Rect& segment :
       CutSegmentsAtX(CutSegmentsAtY(PolylineSegments(polyline), centre.y), centre.x)) {
    const int quadrant = SegmentQuadrant(segment, centre);
    // With the centre at (10, 10), the line (0, 0) to (20, 0) gives a piece up to (10, 0) in
    // quadrant 0 and one from (10, 0) in quadrant 1, because a new piece begins with the start of
    // its segment.
    if (pieces.IsEmpty() || pieces.Last().quadrant != quadrant) {
      pieces.Append({CPairArray{Point{segment.x0, segment.y0}}, quadrant});
    }
    pieces.Last().points.Append({segment.x1, segment.y1});
  }
  return pieces;
}

}  // namespace tarnwick
