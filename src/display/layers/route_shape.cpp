/*
 * Builds the line of a part of a route by joining the point lists of its elements. Each list is
 * first trimmed to the departure or arrival where the route starts or ends within a segment. A
 * stretch with its surroundings grows in three runs into one list: backwards over what precedes
 * it, then its own elements, then forwards over what follows.
 */
#include "display/layers/route_shape.h"

#include "engine/geometry/shape.h"

namespace tarnwick {
namespace {

// Consecutive lists share a point.
void AppendPoints(CPairArray& points, const CPairArray& more) {
  if (!more.IsEmpty()) points.AppendAll(more.Span().subspan(points.IsEmpty() ? 0 : 1));
}

// Cuts the line where `length` runs out, and returns what is left of that.
int32_t CutAfter(CPairArray& points, int32_t length) {
  // With pieces of 30 and 50 and a length of 45, the second piece is cut 15 along and 0 is
  // returned. A length of 100 leaves the line whole and returns 20, which the caller spends on the
  // next element.
  for (int i = 1; i < points.Count(); ++i) {
    const int32_t piece = PointDistance(points[i - 1], points[i]);
    if (piece >= length) {
      points[i] = PointAlong(points[i - 1], points[i], piece, length);
      points.Resize(i + 1);
      return 0;
    }
    length -= piece;
  }
  return length;
}

}  // namespace

CPairArray RouteShape::PointsOf(int element) {
  CPairArray points = roads_.GetSegmentPoints(route_.elements[element].segment);
  if (points.IsEmpty()) return points;
  // The arrival goes first, because cutting at the departure renumbers the points.
  if (element == Count() - 1 && !route_.arrival.at_node) {
    const RoadLocation& end = route_.arrival.location;
    points = CopyPointsAndAppend(points, end.shape_index, end.point);
  }
  if (element == 0 && !route_.departure.at_node) {
    const RoadLocation& start = route_.departure.location;
    points = CopyPointsWithStart(points, start.shape_index, start.point);
  }
  return points;
}

int RouteShape::Follow(int element, int step, int32_t length, CPairArray& points) {
  for (; length > 0 && element >= 0 && element < Count(); element += step) {
    CPairArray more = PointsOf(element);
    if (step < 0) ReversePointList(more);
    length = CutAfter(more, length);
    AppendPoints(points, more);
  }
  return element;
}

RouteLine RouteShape::LineAround(RouteStretch stretch, int32_t extension) {
  RouteLine line;
  // The points before the stretch are collected from its start outwards, so they are reversed
  // before the stretch is appended. Follow returns one element beyond the last one touched, hence
  // the + 1; with an extension of 0 this gives stretch.first again.
  const int first = Follow(stretch.first - 1, -1, extension, line.points) + 1;
  ReversePointList(line.points);
  // A count that runs past the end of the route is cut to the elements that are left.
  const int end = stretch.first + std::min(stretch.count, Count() - stretch.first);
  for (int element = stretch.first; element < end; ++element) {
    AppendPoints(line.points, PointsOf(element));
  }
  line.elements = {first, Follow(end, 1, extension, line.points) - first};
  return line;
}

}  // namespace tarnwick
