/*
 * Carries out the commands for the ends of the route, its calculation and the view. PlaceChooser
 * supplies the place for the two commands that ask for one, and the route that ComputeRoute stores
 * in the document is what CentrePath later shows. Each command returns false before it changes the
 * document when a choice is missing.
 */
#include "dialogs/commands/map_commands.h"

#include "dialogs/commands/place_chooser.h"
#include "dialogs/search/search_dialogs.h"
#include "display/views/map_view.h"
#include "engine/document/view_fit.h"
#include "engine/preferences/preferences.h"
#include "engine/routing/road_snapper.h"
#include "foundation/locale/messages.h"
#include "gui/services/message_box.h"
#include "mapdb/roads/road_accessor.h"
#include "platform/sound.h"

namespace tarnwick {
namespace {

constexpr int BEEP_HERTZ = 440;
constexpr int BEEP_MILLISECONDS = 100;

// An area is represented by its centre. The last line relies on Point being the only alternative
// left, so a fourth type in PlaceChoice needs its own case above it.
Point PointOf(const PlaceChoice& place) {
  if (const auto* node = std::get_if<RoadLocation>(&place)) return node->point;
  if (const auto* area = std::get_if<AreaBounds>(&place)) return FitCentre(area->bounds);
  return *std::get_if<Point>(&place);
}

// Starts from the two ends and grows by the points of each segment, since a road may bend outside
// them: with ends at (0, 0) and (10, 0), a bend at (5, 8) still has to be in view.
Rect RouteBounds(const CRouteResult& route, const ObjectRef<CMapDatabase>& map) {
  Rect bounds = RectAround(route.departure.GetPoint(), route.arrival.GetPoint());
  RoadAccessor roads(map);
  for (const RouteElement& element : route.elements) {
    for (const Point point : roads.GetSegmentPoints(element.segment))
      bounds = RectUnion(bounds, point);
  }
  return bounds;
}

}  // namespace

bool SelectRoutePoint(CMapDocument& document, bool departure, bool car) {
  const std::optional<PlaceChoice> place = PlaceChooser(document).Choose();
  if (!place) return false;

  // A node that the user chose is taken as it is; a point or an area's centre is first moved to a
  // road. That may find nothing, and SetRoutePoint then gets an empty location.
  const auto* node = std::get_if<RoadLocation>(&*place);
  const std::optional<RoadLocation> location =
      node ? *node : SnapPointToRoad(document.GetMapDatabase(), PointOf(*place), car);
  return SetRoutePoint(document, departure, location, node != nullptr);
}

bool ComputeRoute(CMapDocument& document, bool report) {
  if (!document.HasDeparture() || !document.HasArrival()) {
    // With both points missing, the departure is the one reported.
    if (report) ShowMessage(document.HasDeparture() ? MSG_NO_ARRIVAL : MSG_NO_DEPARTURE);
    return false;
  }
  ObjectRef<CRouteResult> route;
  // There are two kinds of failure. A false result ends the command with no message from here,
  // while true with an empty route means that the arrival cannot be reached.
  if (!document.GetRouteCalculator().Compute(document.GetDeparture(), document.GetArrival(),
                                             CurrentRouteOptions(), route)) {
    return false;
  }
  if (route) {
    document.SetRoute(route);
  } else if (report) {
    ShowMessage(MSG_ARRIVAL_UNREACHABLE);
  } else {
    OsBeep(BEEP_HERTZ, BEEP_MILLISECONDS);
  }
  // True only when a new route was stored in the document.
  return static_cast<bool>(route);
}

bool RouteNeedsUpdate(CMapDocument& document) {
  // The arrival is checked first, so GetArrival is not called without one.
  return document.HasArrival() &&
         document.GetRouteCalculator().RequestChanged(document.GetArrival(), CurrentRouteOptions());
}

bool CentrePlace(const ViewFitContext& view) {
  const std::optional<PlaceChoice> place = PlaceChooser(view.document).Choose();
  if (!place) return false;
  // An area sets the view by its bounds and the size of the window; any other place only gives a
  // new centre.
  if (const auto* area = std::get_if<AreaBounds>(&*place)) {
    view.document.FitToView(area->bounds, view.width, view.height);
  } else {
    view.document.SetCenter(PointOf(*place));
  }
  return true;
}

bool CentrePath(const ViewFitContext& view) {
  const ObjectRef<CRouteResult> route = view.document.GetRoute();
  // A route without elements has no path to show and is treated like no route.
  if (!route || route->elements.IsEmpty()) {
    ShowMessage(MSG_NO_PATH_SELECTED);
    return false;
  }
  const Rect bounds = RouteBounds(*route, view.document.GetMapDatabase());
  view.document.SetCenterAndZoom(FitCentre(bounds), ZoomToFit(bounds, view.width, view.height));
  return true;
}

bool SelectExportArea(const ViewFitContext& view) {
  const ObjectRef<CMapDatabase> map = view.document.GetMapDatabase();
  const std::optional<AreaBounds> area =
      ReadObjectBounds(*map, RunExportAreaSearchDialog(map, view.document.SelectedPlaceId()));
  // Leaves before the view and the highlight are touched.
  if (!area) return false;
  view.document.FitToView(area->bounds, view.width, view.height);
  view.document.SetHighlight(area->bounds, area->area_id);
  return true;
}

}  // namespace tarnwick
