#pragma once

#include "engine/guidance/route_index.h"

namespace tarnwick {

// Finds a vehicle on the route alone. That works at junctions too, and where another road is
// nearer.
class CRouteMatcher : public CObject {
 public:
  // The index must outlive it.
  explicit CRouteMatcher(const CRouteIndex& index) : index_(index) {}

  // Without a heading, for a vehicle whose course tells nothing, the route in its own direction.
  // Only the elements from `first_element` on are searched, so that a road of the route that the
  // vehicle has left behind, where it runs beside or across the one ahead, cannot hide it.
  std::optional<RoadMatch> FindNearestRoutePiece(const ObjectRef<CMapDatabase>& map, Point position,
                                                 std::optional<double> heading,
                                                 int32_t first_element = 0) {
    return pieces_.Find(
        map, position, heading, [&](const DirectedPiece& piece) -> std::optional<Point> {
          const auto place = index_.NearestOnRoute(piece, position, first_element);
          if (!place) return std::nullopt;
          // Without a heading, a road that the route drives there and back is as near one way as
          // the other: the vehicle is on the way that it comes to first.
          if (!heading) {
            const auto other = index_.NearestOnRoute({-piece.segment, piece.to, piece.from},
                                                     position, first_element);
            if (other && other->element < place->element &&
                PointDistance(position, other->point) <= PointDistance(position, place->point)) {
              return std::nullopt;
            }
          }
          return place->point;
        });
  }

 private:
  const CRouteIndex& index_;
  PieceMatcher pieces_;
};

}  // namespace tarnwick
