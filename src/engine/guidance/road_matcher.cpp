#include "engine/guidance/road_matcher.h"

#include "engine/geometry/shape.h"
#include "mapdb/map_database.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

constexpr int32_t JUNCTION_RADIUS = 100;

}  // namespace

std::optional<RoadMatch> CRoadMatcher::FindNearestRoad(const ObjectRef<CMapDatabase>& map,
                                                       Point position, bool car,
                                                       std::optional<double> heading,
                                                       const CRouteIndex* route) {
  if (IsNearJunction(*map, position)) return std::nullopt;
  const CRoadNetwork& roads = map->GetRoadNetwork();
  const auto place = [&](const DirectedPiece& piece) -> std::optional<Point> {
    if (car && !roads.ReadSegment(piece.segment).IsDrivable() &&
        !(route && route->Drives(piece.segment))) {
      return std::nullopt;
    }
    return ProjectOntoPiece(position, piece.from, piece.to);
  };
  const std::optional<RoadMatch> match = pieces_.Find(map, position, heading, place);
  // A fix off its road may lie farther than that from the road's end where it places the vehicle,
  // which may have turned off there onto a road that its course, a moment old, does not show yet.
  if (match && IsNearJunction(*map, match->location.point)) return std::nullopt;
  return match;
}

bool CRoadMatcher::IsNearJunction(const CMapDatabase& map, Point position) {
  const auto is_near = [&](Point point) {
    return PointDistance(position, point) <= JUNCTION_RADIUS;
  };
  bool found = false;
  junction_search_.ForEachPiece(map, position, JUNCTION_RADIUS, [&](const RoadPiece& piece) {
    if (found || (!is_near(piece.from) && !is_near(piece.to))) return;
    const auto [first, last] = piece.tile.ReadEnds(piece.Feature());
    found = (is_near(first) || is_near(last)) && piece.Segment() != 0;
  });
  return found;
}

}  // namespace tarnwick
