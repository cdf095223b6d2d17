#include "engine/guidance/route_index.h"

#include <algorithm>
#include <utility>

#include "engine/geometry/shape.h"
#include "engine/guidance/element_cuts.h"

namespace tarnwick {
namespace {

// The points of the pieces from the one with `start` to the one with `end`.
CPairArray PiecesBetween(const CPairArray& shape, const std::optional<RoadLocation>& start,
                         const std::optional<RoadLocation>& end) {
  const int stop = end ? std::min(end->shape_index + 2, shape.Count()) : shape.Count();
  const int first = start ? std::min(start->shape_index, stop) : 0;
  return CPairArray(shape.Span().subspan(first, stop - first));
}

// The cut with the distance at which the matchers place a vehicle that stands on it: along the
// shape, to the point projected onto the cut's piece. The route may carry another measure: a
// reversed departure or arrival counts back from the stored length of its segment, in whole metres,
// which is not the length of the shape in map units; on long roads the two differ by metres.
RoadLocation AsMatched(RoadLocation cut, const CPairArray& shape) {
  if (cut.shape_index < 0 || cut.shape_index + 1 >= shape.Count()) return cut;
  const Point from = shape[cut.shape_index];
  const Point to = shape[cut.shape_index + 1];
  cut.distance =
      LocateOnShape(cut.segment, shape, from, to, ProjectOntoPiece(cut.point, from, to)).distance;
  return cut;
}

std::optional<RoadLocation> AsMatched(const std::optional<RoadLocation>& cut,
                                      const CPairArray& shape) {
  return cut ? std::optional(AsMatched(*cut, shape)) : std::nullopt;
}

}  // namespace

void CRouteIndex::Build(const ObjectRef<CMapDatabase>& map, const CRouteResult& route) {
  parts_.Clear();
  middle_.Clear();
  const int32_t count = route.elements.Count();
  for (int32_t element = 0; element < count; ++element) {
    const Occurrence occurrence = {route.elements[element].segment, element};
    const auto [start, end] = CutsOfElement(route, element);
    if (start || end) {
      const CPairArray shape = RoadAccessor(map).GetSegmentPoints(occurrence.segment);
      parts_.Append({occurrence, AsMatched(start, shape), AsMatched(end, shape),
                     CPointIndex(PiecesBetween(shape, start, end))});
    } else {
      middle_.Append(occurrence);
    }
  }
  std::ranges::sort(middle_);
}

bool CRouteIndex::Drives(int32_t segment) const {
  return !OccurrencesOf(segment).empty() || std::ranges::any_of(parts_, [&](const Part& part) {
    return part.occurrence.segment == segment;
  });
}

CIntArray CRouteIndex::FindPositions(const RoadLocation& location) const {
  CIntArray positions;
  for (const Part& part : parts_) {
    if (part.occurrence.segment != location.segment) continue;
    if (part.start && location.distance < part.start->distance) continue;
    if (part.end && location.distance > part.end->distance) continue;
    positions.Append(part.occurrence.element);
  }
  for (const Occurrence& whole : OccurrencesOf(location.segment)) positions.Append(whole.element);
  std::ranges::sort(positions);
  return positions;
}

std::optional<RoadLocation> CRouteIndex::NearArrival(const RoadLocation& location) const {
  for (const Part& part : parts_) {
    if (!part.end || part.occurrence.segment != location.segment) continue;
    if (location.distance > part.end->distance &&
        PointDistance(location.point, part.end->point) <= MATCH_RADIUS) {
      return part.end;
    }
  }
  return std::nullopt;
}

std::optional<CRouteIndex::Place> CRouteIndex::NearestOnRoute(const DirectedPiece& piece,
                                                              Point position,
                                                              int32_t first_element) const {
  std::optional<Place> nearest;
  const auto consider = [&](Point from, Point to, int32_t element) {
    const Point point = ProjectOntoPiece(position, from, to);
    const int32_t distance = PointDistance(position, point);
    if (!nearest || distance < PointDistance(position, nearest->point) ||
        (distance == PointDistance(position, nearest->point) && element < nearest->element)) {
      nearest = Place{point, element};
    }
  };
  for (const Part& part : parts_) {
    if (part.occurrence.segment != piece.segment || part.occurrence.element < first_element) {
      continue;
    }
    const std::optional<int> index = part.pieces.FindPiece(piece.from, piece.to);
    if (!index) continue;
    consider(part.start && *index == 0 ? part.start->point : piece.from,
             part.end && *index == part.pieces.PieceCount() - 1 ? part.end->point : piece.to,
             part.occurrence.element);
  }
  for (const Occurrence& whole : OccurrencesOf(piece.segment)) {
    if (whole.element < first_element) continue;
    consider(piece.from, piece.to, whole.element);
    break;  // the rest lie as near, and later
  }
  return nearest;
}

std::span<const CRouteIndex::Occurrence> CRouteIndex::OccurrencesOf(int32_t segment) const {
  return {std::ranges::lower_bound(middle_, segment, {}, &Occurrence::segment),
          std::ranges::upper_bound(middle_, segment, {}, &Occurrence::segment)};
}

}  // namespace tarnwick
