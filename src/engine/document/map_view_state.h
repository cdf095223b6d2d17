#pragma once

#include <optional>

#include "engine/routing/route_result.h"
#include "foundation/core/rotation.h"

namespace tarnwick {

class CMapDatabase;
class CStyleSheet;

// The stretches of the route that are drawn over it, each list in its own colour.
struct RouteHighlight {
  friend bool operator==(const RouteHighlight&, const RouteHighlight&) = default;

  CRouteStretchArray first;
  CRouteStretchArray second;
};

// What a document shows. The document alone changes it, and tells its listeners.
class CMapViewState : public CObject {
 public:
  // Starts from the map's origin at zoom 0, without rotation.
  void Attach(const ObjectRef<CMapDatabase>& new_map, const ObjectRef<CStyleSheet>& new_style);
  // Removes departure, arrival and route.
  void ClearSelection();
  // Also removes the highlight, which named elements of the previous route.
  void SetRoute(const ObjectRef<CRouteResult>& new_route);

  Point GetRotatedCenter() const { return rotation.Rotate(centre); }
  Point MapToScreen(Point rotated, Point screen_centre) const;
  Point ScreenToMap(Point pixel, Point screen_centre) const;

  ObjectRef<CMapDatabase> map;
  ObjectRef<CStyleSheet> styleSheet;

  Point centre;
  int zoom = 0;
  CRotation rotation;
  bool pedestrian = false;
  bool showStreetNames = true;

  std::optional<NetworkPosition> departure;
  std::optional<NetworkPosition> arrival;
  ObjectRef<CRouteResult> route;
  RouteHighlight highlight;
};

}  // namespace tarnwick
