#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/guidance/piece_match.h"
#include "engine/guidance/point_index.h"
#include "engine/routing/route_result.h"

namespace tarnwick {

// Answers by bisection where a road occurs in a route. Until it is built it finds nothing.
class CRouteIndex : public CObject {
 public:
  void Build(const ObjectRef<CMapDatabase>& map, const CRouteResult& route);

  // Whether the route drives any of the signed segment.
  bool Drives(int32_t segment) const;
  // The elements that pass the location, ascending.
  CIntArray FindPositions(const RoadLocation& location) const;
  // The arrival, for a location on its road a little beyond it: no farther from it than the
  // matchers look from a fix, so that rounding and scatter cannot carry a vehicle past its arrival.
  std::optional<RoadLocation> NearArrival(const RoadLocation& location) const;
  // A point of the route, and the element that drives it.
  struct Place {
    Point point;
    int32_t element = 0;
  };
  // The point nearest to `position` of what the route drives of the piece, if it drives any, in
  // the elements from `first_element` on; of equally near ones, the first element's.
  std::optional<Place> NearestOnRoute(const DirectedPiece& piece, Point position,
                                      int32_t first_element = 0) const;

 private:
  struct Occurrence {
    // Clang-tidy takes the zero of a defaulted comparison's result for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend auto operator<=>(const Occurrence&, const Occurrence&) = default;

    int32_t segment = 0;
    int32_t element = 0;
  };

  // An element that is cut short by the departure, the arrival or both.
  struct Part {
    Occurrence occurrence;
    std::optional<RoadLocation> start;
    std::optional<RoadLocation> end;
    CPointIndex pieces;  // those of the segment that are driven, each whole
  };

  std::span<const Occurrence> OccurrencesOf(int32_t segment) const;

  CVector<Part> parts_;
  CVector<Occurrence> middle_;  // the whole elements, sorted
};

}  // namespace tarnwick
