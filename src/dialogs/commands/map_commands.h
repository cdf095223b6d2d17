// The commands that choose the ends of the route, calculate it and move the view. Each returns
// whether it changed the document; the user has been told why not, unless that was Cancel.
#pragma once

#include "engine/document/map_document.h"

namespace tarnwick {

// Lets the user search for the departure or the arrival. For a car the point goes to a road that
// one can reach.
bool SelectRoutePoint(CMapDocument& document, bool departure, bool car);

// Between the document's points, with the current options. Without `report` a missing point is
// silent and an unreachable one only beeps. A failure leaves the old route.
bool ComputeRoute(CMapDocument& document, bool report);

// Whether the arrival or the options have changed since the last calculation.
bool RouteNeedsUpdate(CMapDocument& document);

struct ViewFitContext {
  CMapDocument& document;
  int width = 0;  // of the map view, in pixels
  int height = 0;
};

bool CentrePlace(const ViewFitContext& view);
bool CentrePath(const ViewFitContext& view);
// Shows an administrative area and highlights it, which makes it an export area.
bool SelectExportArea(const ViewFitContext& view);

}  // namespace tarnwick
