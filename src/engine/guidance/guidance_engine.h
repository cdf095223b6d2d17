#pragma once

#include <cstdint>
#include <optional>

#include "engine/document/map_document.h"
#include "engine/guidance/guidance_match.h"
#include "engine/guidance/road_matcher.h"
#include "engine/guidance/route_matcher.h"
#include "engine/road_sheet/road_sheet_step.h"

namespace tarnwick {

using GuideFlags = int32_t;
inline constexpr GuideFlags GUIDE_ON_ROUTE = 1;
inline constexpr GuideFlags GUIDE_STEP_CHANGED = 2;
inline constexpr GuideFlags GUIDE_REROUTED = 4;  // always with both of the above
// Each of these two comes alone, and the document then has no route.
inline constexpr GuideFlags GUIDE_NO_PATH = 8;
inline constexpr GuideFlags GUIDE_OFF_ROAD = 16;  // the user cancelled the calculation

// Follows a vehicle along the document's route, only ever forward, and keeps the next manoeuvre
// current. When the vehicle is seen on another road, 40 m or more from where it was last on the
// route, the engine calculates a new route from there to the document's arrival. A vehicle seen
// on the arrival's road a little beyond the arrival, no farther than the matchers look, is there;
// first seen so while it moves, only if no route leads on from where it is. A fix is not taken
// to carry the vehicle farther along its route than the matchers look, past a stretch of it that
// lies about as near, as where a hairpin turns back beside a later road of the route.
class CGuidanceEngine : public CObject {
 public:
  // A drive along the document's route, such as the demonstration, keeps the route, and leaves it
  // as the user planned it while the vehicle stays on it. Guidance of a real vehicle removes it and
  // begins with its own, from the vehicle's position.
  void SetDocument(const ObjectRef<CMapDocument>& document, bool keep_route);
  // Removes the document's route, as for a new arrival.
  void Reset();

  // Takes the vehicle's position and its heading in radians. Nothing when they decide nothing, and
  // match and step stay. A calculation runs event handlers, which must not call the engine.
  // A vehicle that is not moving keeps the course on which it last moved, which after a lost fix
  // may be that of another road: while it stands within reach of the matchers of its route it is
  // only followed along its route, whatever its course, and never sent on a new one; before it has
  // a route, its course does not choose the road that the route sets out from.
  std::optional<GuideFlags> Update(Point position, double heading, bool moving = true);

  const GuidanceMatch& GetMatch() const { return match_; }
  // The next manoeuvre; null while there is no route.
  const ObjectRef<CRoadSheetStep>& GetNextStep() const { return next_step_; }

 private:
  std::optional<GuideFlags> MatchToRoute(Point position, std::optional<double> heading,
                                         bool moving);
  std::optional<GuideFlags> FollowRoute(const RoadMatch& road, Point position);
  std::optional<RoadMatch> AlongElement(int32_t element, Point position,
                                        std::optional<double> bearing) const;
  int32_t RouteBetween(int32_t from_element, const RoadLocation& from, int32_t to_element,
                       const RoadLocation& to) const;
  std::optional<int32_t> IsOnRouteAhead(const RoadLocation& location) const;
  bool IsOffRoute(Point point) const;
  GuideFlags Reroute(const RoadMatch& road, bool moving);
  std::optional<RoadLocation> ArrivalJustPassed(const RoadMatch& road) const;
  void ResnapArrival();
  bool AdvanceStep();
  void UpdateNextStep();

  ObjectRef<CMapDocument> document_;
  CRoadMatcher road_matcher_;
  CRouteIndex route_index_;
  CRouteMatcher route_matcher_{route_index_};
  bool needs_reset_ = true;  // no route to this arrival has been asked for yet
  GuidanceMatch match_;
  ObjectRef<CRoadSheetStep> next_step_;
};

}  // namespace tarnwick
