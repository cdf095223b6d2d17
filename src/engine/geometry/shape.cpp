/*
 * Measures roads piece by piece and cuts them at a place on a piece. Lengths are summed in 64 bits
 * and clamped only at the end.
 */
#include "engine/geometry/shape.h"

#include <algorithm>

#include "foundation/core/math.h"

namespace tarnwick {
namespace {

// How many points there are up to the start of a piece; a shape may be shorter than expected.
int PointsThrough(const CPairArray& shape, int index) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{index} + 1, 0, shape.Count()));
}

int32_t LengthOfPieces(const CPairArray& shape, int piece_count) {
  int64_t length = 0;
  for (int i = 0; i < piece_count; ++i) length += PointDistance(shape[i], shape[i + 1]);
  return ClampToInt32(length);
}

}  // namespace

Point ProjectOntoPiece(Point point, Point from, Point to) {
  const Point piece = to - from;
  const int64_t along = Dot64(point - from, piece);
  const int64_t whole = Dot64(piece, piece);
  // Also catches a piece without length, where both products are 0, before the division below.
  if (along <= 0) return from;
  if (along >= whole) return to;
  const double share = static_cast<double>(along) / static_cast<double>(whole);
  return from + Point{RoundToInt(share * piece.x), RoundToInt(share * piece.y)};
}

// An empty shape gives a count of -1, so the loop does not run and the length is 0.
int32_t ShapeLength(const CPairArray& shape) { return LengthOfPieces(shape, shape.Count() - 1); }

RoadLocation LocateOnShape(int32_t segment, const CPairArray& shape, Point from, Point to,
                           Point point) {
  for (int i = 0; i + 1 < shape.Count(); ++i) {
    // Both ends must match in this order; if the shape runs over the same piece twice, the first
    // one counts.
    if (shape[i] != from || shape[i + 1] != to) continue;
    const int64_t distance = int64_t{LengthOfPieces(shape, i)} + PointDistance(from, point);
    return {segment, i, point, ClampToInt32(distance)};
  }
  return {segment, 0, point, ShapeLength(shape)};
}

CPairArray CopyPointsWithStart(const CPairArray& shape, int index, Point start) {
  CPairArray rest = {start};
  // With five points and index 1, points 0 and 1 are dropped and 2 to 4 follow `start`.
  rest.AppendAll(shape.Span().subspan(PointsThrough(shape, index)));
  return rest;
}

CPairArray CopyPointsAndAppend(const CPairArray& shape, int index, Point end) {
  CPairArray beginning(shape.Span().first(PointsThrough(shape, index)));
  beginning.Append(end);
  return beginning;
}

}  // namespace tarnwick
