#pragma once

#include "display/drawing/occupancy_raster.h"
#include "display/drawing/viewport.h"
#include "engine/document/map_view_state.h"
#include "mapdb/map_database.h"
#include "mapdb/style/style_sheet.h"

namespace tarnwick {

class RouteShape;

// Draws a route as a band in which only the green of the map is left, so that the roads stay
// readable through it, and over that its highlighted stretches as solid lines with an arrow head.
class CRoutePathLayer : public CObject {
 public:
  void SetMap(const ObjectRef<CMapDatabase>& map, const ObjectRef<CStyleSheet>& styles);
  // The route may be null. Stretches that start outside it are left out.
  void SetRoute(const ObjectRef<CRouteResult>& route, const RouteHighlight& highlight);

  // The highlighted stretches reserve their pixels in the raster.
  void Draw(CCanvas& canvas, const Viewport& view, COccupancyRaster& raster) const;

 private:
  // The pen radius of the road under an element; -1 when it is not drawn at this zoom.
  int RoadRadius(const RouteShape& shape, int element, int zoom) const;
  int HighlightRadius(const RouteShape& shape, RouteStretch elements, int zoom) const;

  ObjectRef<CMapDatabase> map_;
  ObjectRef<CStyleSheet> styles_;
  ObjectRef<CRouteResult> route_;
  RouteHighlight highlight_;
};

}  // namespace tarnwick
