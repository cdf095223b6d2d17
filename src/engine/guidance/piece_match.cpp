/*
 * Find searches in growing circles and stops at the first radius that yields an accepted piece.
 * Orient turns each stored piece into the direction of travel, the caller's placement chooses a
 * point on it or refuses it, and the nearest point wins. The winner is then expressed as a
 * location on its segment's shape.
 */
#include "engine/guidance/piece_match.h"

#include "engine/geometry/angles.h"
#include "engine/geometry/shape.h"
#include "mapdb/map_database.h"

namespace tarnwick {
namespace {

constexpr int32_t SEARCH_RADII[] = {32, 64, 128, 256, MATCH_RADIUS};
constexpr double MAX_DEVIATION = PI / 6;

// Nothing for a piece that lies across the heading, has no direction or is no road.
std::optional<DirectedPiece> Orient(const RoadPiece& piece, double heading) {
  if (piece.from == piece.to) return std::nullopt;
  const double deviation = AngleBetween(Bearing(piece.from, piece.to), heading);
  const bool along = deviation <= MAX_DEVIATION;
  // For a heading of 0 degrees, a piece at 20 is kept, one at 170 is reversed and gets a negative
  // id, and one at 90 is refused.
  if (!along && deviation < PI - MAX_DEVIATION) return std::nullopt;
  const int32_t segment = piece.Segment();
  if (segment == 0) return std::nullopt;
  return along ? DirectedPiece{segment, piece.from, piece.to}
               : DirectedPiece{-segment, piece.to, piece.from};
}

struct Candidate {
  DirectedPiece piece;
  Point point;
  int32_t distance = 0;
};

}  // namespace

std::optional<RoadMatch> PieceMatcher::Find(const ObjectRef<CMapDatabase>& map, Point position,
                                            std::optional<double> heading, Placement place) {
  std::optional<Candidate> best;
  const auto consider_directed = [&](const std::optional<DirectedPiece>& piece) {
    const std::optional<Point> point = piece ? place(*piece) : std::nullopt;
    if (!point) return;
    const int32_t distance = PointDistance(position, *point);
    // The strict comparison keeps the first of equally near pieces, so the order in which the
    // search offers them settles ties.
    if (!best || distance < best->distance) best = Candidate{*piece, *point, distance};
  };
  const auto consider = [&](const RoadPiece& stored) {
    if (best && best->distance == 0) return;
    if (heading) return consider_directed(Orient(stored, *heading));
    const double along = Bearing(stored.from, stored.to);
    // The piece's own bearing keeps its stored direction and the opposite one reverses it, so the
    // placement can accept either.
    consider_directed(Orient(stored, along));
    consider_directed(Orient(stored, NormalizeAngle(along + PI)));
  };
  for (const int32_t radius : SEARCH_RADII) {
    search_.ForEachPiece(*map, position, radius, consider);
    if (!best) continue;
    const auto& [segment, from, to] = best->piece;
    const CPairArray shape = RoadAccessor(map).GetSegmentPoints(segment);
    return RoadMatch{LocateOnShape(segment, shape, from, to, best->point), Bearing(from, to)};
  }
  return std::nullopt;
}

}  // namespace tarnwick
