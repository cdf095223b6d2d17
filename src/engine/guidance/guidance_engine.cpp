#include "engine/guidance/guidance_engine.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/geometry/angles.h"
#include "engine/geometry/shape.h"
#include "engine/preferences/preferences.h"
#include "engine/road_sheet/road_sheet_builder.h"
#include "engine/routing/position_entries.h"
#include "engine/routing/road_snapper.h"
#include "mapdb/map_database.h"

namespace tarnwick {
namespace {

constexpr int32_t OFF_ROUTE_DISTANCE = 400;
// The road being driven, and the manoeuvre after it.
constexpr int STEPS_AHEAD = 2;
// How much nearer to a fix a road that the route drives later may be than the road being driven,
// where the two cross, before the vehicle is taken for being on it: the rounding of the fix and
// its scatter.
constexpr int32_t CROSSING_SLACK = 30;
constexpr double MAX_DEVIATION = PI / 6;

// The same place for a vehicle that drives the other way, measured along the road's shape, as the
// matchers measure.
RoadLocation ReversedAlongShape(const ObjectRef<CMapDatabase>& map, const RoadLocation& location) {
  RoadAccessor roads(map);
  const CPairArray shape = roads.GetSegmentPoints(-location.segment);
  const int piece = shape.Count() - 2 - location.shape_index;
  if (piece < 0 || piece + 1 >= shape.Count()) return roads.ReversePosition(location);
  return LocateOnShape(-location.segment, shape, shape[piece], shape[piece + 1], location.point);
}

// The location as the route search counts it on the arrival's road, against the arrival. For a
// vehicle that drives the other way than the arrival is described in, the search counts back from
// the road's stored length, as it turns the arrival round; the matchers measure along the road's
// shape, whose length differs from that by up to a metre. Counted so, a vehicle at its arrival, or
// a little short of it, could seem to have passed it and be sent round the block.
RoadLocation CountedAsTheArrival(const CMapDocument& document, const RoadLocation& location) {
  const NetworkPosition arrival = document.GetArrival();
  if (arrival.at_node || location.segment != -arrival.location.segment) return location;
  const ObjectRef<CMapDatabase>& map = document.GetMapDatabase();
  return RoadAccessor(map).ReversePosition(ReversedAlongShape(map, location));
}

}  // namespace

void CGuidanceEngine::SetDocument(const ObjectRef<CMapDocument>& document, bool keep_route) {
  document_ = document;
  if (!keep_route) return Reset();
  match_ = {};
  next_step_ = nullptr;
  needs_reset_ = true;
  if (document_ && document_->GetRoute()) {
    route_index_.Build(document_->GetMapDatabase(), *document_->GetRoute());
  }
}

void CGuidanceEngine::Reset() {
  match_ = {};
  next_step_ = nullptr;
  needs_reset_ = true;
  if (document_) document_->SetRoute(nullptr);
}

std::optional<GuideFlags> CGuidanceEngine::Update(Point position, double heading, bool moving) {
  if (!document_ || !document_->IsOpen() || !document_->HasArrival()) return std::nullopt;
  const ObjectRef<CMapDatabase>& map = document_->GetMapDatabase();
  // The course that a standing vehicle kept may be that of a road that it left while its fix was
  // lost, so near its route only the route's own pieces can tell where it stands. Out of their
  // reach it is matched as a moving vehicle is, so that a wrong turn still shows where a receiver
  // never reports motion (one that sends no RMC, or none with a course).
  if (!moving && match_.HasElement()) {
    if (const auto road =
            route_matcher_.FindNearestRoutePiece(map, position, std::nullopt, match_.element)) {
      return FollowRoute(*road, position);
    }
  }
  // Before a standing vehicle has a place on a route, its course, which may be none that the
  // receiver told (0), does not choose the road that its route sets out from either: the nearest
  // road is taken, in either direction in which the vehicle may drive it.
  const bool course_tells = moving || match_.HasElement();
  if (const auto flags =
          MatchToRoute(position, course_tells ? std::optional(heading) : std::nullopt, moving)) {
    return flags;
  }
  if (!match_.HasElement()) return std::nullopt;
  const auto road = route_matcher_.FindNearestRoutePiece(map, position, heading, match_.element);
  return road ? FollowRoute(*road, position) : std::nullopt;
}

std::optional<GuideFlags> CGuidanceEngine::MatchToRoute(Point position,
                                                        std::optional<double> heading,
                                                        bool moving) {
  const auto road = road_matcher_.FindNearestRoad(document_->GetMapDatabase(), position,
                                                  CurrentRouteOptions().IsCar(), heading,
                                                  document_->GetRoute() ? &route_index_ : nullptr);
  if (!road) return std::nullopt;
  if (const auto flags = FollowRoute(*road, position)) return flags;
  // Seen on its route ahead but not taken to be there, it has not left its route either.
  if (IsOnRouteAhead(road->location) || !IsOffRoute(road->location.point)) return std::nullopt;
  // A road off the route may cross the route's own road ahead with no junction between them, at a
  // small angle. A fix at the crossing lies on both but for its rounding and scatter; where a gap
  // has left the last match far behind, the vehicle is still on its route there.
  if (const auto own = match_.HasElement()
                           ? route_matcher_.FindNearestRoutePiece(document_->GetMapDatabase(),
                                                                  position, heading, match_.element)
                           : std::nullopt;
      own && PointDistance(position, own->location.point) <=
                 PointDistance(position, road->location.point) + CROSSING_SLACK) {
    if (const auto flags = FollowRoute(*own, position)) return flags;
  }
  return Reroute(*road, moving);
}

std::optional<GuideFlags> CGuidanceEngine::FollowRoute(const RoadMatch& road, Point position) {
  RoadLocation location = road.location;
  double bearing = road.bearing;
  std::optional<int32_t> element = IsOnRouteAhead(location);
  // A road that the route takes only after others may cross the one being driven, over a bridge
  // or beneath it, with no junction, or run beside it: there the vehicle stays on the first road
  // of the route from its match on that is about as near to the fix. Jumping ahead would leave it
  // behind its match for the rest of that stretch.
  if (element && *element > match_.element + 1 && match_.HasElement()) {
    const int32_t found = PointDistance(position, location.point);
    for (int32_t skipped = match_.element; skipped < *element; ++skipped) {
      const auto own = AlongElement(skipped, position, road.bearing);
      if (own && PointDistance(position, own->location.point) <= found + CROSSING_SLACK) {
        location = own->location;
        bearing = own->bearing;
        element = skipped;
        break;
      }
    }
  }
  // A later road of the route may also run beside the one being driven where that turns back, as
  // in a hairpin, and the course of a moment ago, or none, may fit it better. While a road between,
  // from the match on, is about as near to the fix in whichever direction, and farther back along
  // the route than the matchers reach, the vehicle is not carried on: it would be left behind its
  // match for the rest of that road.
  if (element && *element > match_.element && match_.HasElement()) {
    const int32_t found = PointDistance(position, location.point);
    for (int32_t skipped = match_.element; skipped < *element; ++skipped) {
      const auto own = AlongElement(skipped, position, std::nullopt);
      if (own && PointDistance(position, own->location.point) <= found + CROSSING_SLACK &&
          RouteBetween(skipped, own->location, *element, location) > MATCH_RADIUS) {
        return std::nullopt;
      }
    }
  }
  if (!element) {
    // The rounding of a fix, or its scatter, may show a vehicle that has come to its arrival a
    // little beyond it.
    const std::optional<RoadLocation> arrival = route_index_.NearArrival(location);
    if (!arrival) return std::nullopt;
    location = *arrival;
    element = IsOnRouteAhead(location);
    if (!element) return std::nullopt;
  }
  match_ = {MATCH_ON_ROUTE, *element, location, bearing};
  return AdvanceStep() ? GUIDE_ON_ROUTE | GUIDE_STEP_CHANGED : GUIDE_ON_ROUTE;
}

// The point nearest to `position` of the element's road, from the match on when it is the matched
// one, of its pieces that run along `bearing`, or of all without one.
std::optional<RoadMatch> CGuidanceEngine::AlongElement(int32_t element, Point position,
                                                       std::optional<double> bearing) const {
  const int32_t segment = document_->GetRoute()->elements[element].segment;
  const CPairArray shape = RoadAccessor(document_->GetMapDatabase()).GetSegmentPoints(segment);
  const bool matched = element == match_.element;
  const int first = matched ? std::max(0, match_.location.shape_index) : 0;
  std::optional<RoadMatch> nearest;
  for (int i = first; i + 1 < shape.Count(); ++i) {
    const Point from =
        matched && i == match_.location.shape_index ? match_.location.point : shape[i];
    const Point to = shape[i + 1];
    if (from == to || (bearing && AngleBetween(Bearing(shape[i], to), *bearing) > MAX_DEVIATION)) {
      continue;
    }
    const Point point = ProjectOntoPiece(position, from, to);
    if (nearest &&
        PointDistance(position, point) >= PointDistance(position, nearest->location.point)) {
      continue;
    }
    nearest = RoadMatch{LocateOnShape(segment, shape, shape[i], to, point), Bearing(shape[i], to)};
  }
  return nearest;
}

// How far the route leads from a location on one element to one on a later element, in map units.
int32_t CGuidanceEngine::RouteBetween(int32_t from_element, const RoadLocation& from,
                                      int32_t to_element, const RoadLocation& to) const {
  const CRouteResult& route = *document_->GetRoute();
  const CPairArray shape = RoadAccessor(document_->GetMapDatabase()).GetSegmentPoints(from.segment);
  return ShapeLength(shape) - from.distance + route.elements[from_element + 1].distance -
         route.elements[to_element].distance + to.distance;
}

std::optional<int32_t> CGuidanceEngine::IsOnRouteAhead(const RoadLocation& location) const {
  if (!document_->GetRoute()) return std::nullopt;
  for (const int32_t element : route_index_.FindPositions(location)) {
    if (element > match_.element) return element;
    if (element == match_.element && location.distance >= match_.location.distance) return element;
  }
  return std::nullopt;
}

bool CGuidanceEngine::IsOffRoute(Point point) const {
  return !document_->GetRoute() || !match_.HasElement() ||
         PointDistance(match_.location.point, point) >= OFF_ROUTE_DISTANCE;
}

GuideFlags CGuidanceEngine::Reroute(const RoadMatch& road, bool moving) {
  ResnapArrival();
  const auto compute = [&](const RoadLocation& from, ObjectRef<CRouteResult>& route) {
    return document_->GetRouteCalculator().ComputeFromPoint(CountedAsTheArrival(*document_, from),
                                                            document_->GetArrival(),
                                                            CurrentRouteOptions(), route);
  };
  // A vehicle that moves there may as well be setting out from just beyond its arrival, as on a
  // round trip: it has come to its arrival only if no route leads on from where it is seen.
  const std::optional<RoadLocation> arrival = ArrivalJustPassed(road);
  RoadLocation from = arrival && !moving ? *arrival : road.location;
  ObjectRef<CRouteResult> route;
  bool finished = compute(from, route);
  if (finished && !route && arrival && moving) {
    from = *arrival;
    finished = compute(from, route);
  }
  document_->SetRoute(route);
  if (!route) {
    match_ = {finished ? MATCH_NO_PATH : MATCH_NOT_ON_ROAD, GuidanceMatch::NO_ELEMENT,
              road.location, road.bearing};
    next_step_ = nullptr;
    return finished ? GUIDE_NO_PATH : GUIDE_OFF_ROAD;
  }
  document_->SetDeparture(route->departure);
  route_index_.Build(document_->GetMapDatabase(), *route);
  match_ = {MATCH_ON_ROUTE, 0, from, road.bearing};
  UpdateNextStep();
  return GUIDE_ON_ROUTE | GUIDE_STEP_CHANGED | GUIDE_REROUTED;
}

// Where a vehicle seen on the arrival's road a little beyond the arrival, by the rounding or the
// scatter of its fix, has come to: a route from where it is seen would send it round the block to
// come back, or find no way back at all.
std::optional<RoadLocation> CGuidanceEngine::ArrivalJustPassed(const RoadMatch& road) const {
  const NetworkPosition arrival = document_->GetArrival();
  const RoadLocation& seen = road.location;
  if (arrival.at_node || std::abs(seen.segment) != std::abs(arrival.location.segment) ||
      seen.point == arrival.GetPoint() ||
      PointDistance(seen.point, arrival.GetPoint()) > MATCH_RADIUS ||
      AngleBetween(Bearing(seen.point, arrival.GetPoint()), road.bearing) <= PI / 2) {
    return std::nullopt;
  }
  if (seen.segment == arrival.location.segment) return arrival.location;
  return ReversedAlongShape(document_->GetMapDatabase(), arrival.location);
}

// The arrival may have been chosen for a pedestrian, on a path that no car can enter.
void CGuidanceEngine::ResnapArrival() {
  if (!std::exchange(needs_reset_, false) || !CurrentRouteOptions().IsCar()) return;
  const ObjectRef<CMapDatabase>& map = document_->GetMapDatabase();
  const NetworkPosition arrival = document_->GetArrival();
  if (PositionHasEntries(*map, arrival)) return;
  if (const auto location = SnapPointToRoad(map, arrival.GetPoint(), true)) {
    document_->SetArrival({.at_node = false, .location = *location});
  }
}

bool CGuidanceEngine::AdvanceStep() {
  if (next_step_ && match_.element < next_step_->first_element) return false;
  UpdateNextStep();
  return true;
}

void CGuidanceEngine::UpdateNextStep() {
  const CRoadSheet sheet =
      CRoadSheetBuilder::Build(CurrentRouteOptions(), document_->GetMapDatabase(),
                               *document_->GetRoute(), match_.element, STEPS_AHEAD);
  next_step_ = sheet[std::min(STEPS_AHEAD, sheet.Count()) - 1];
}

}  // namespace tarnwick
