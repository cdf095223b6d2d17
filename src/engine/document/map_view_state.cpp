/*
 * Keeps what is shown consistent when map or route change, and converts between rotated map units
 * and screen pixels.
 */
#include "engine/document/map_view_state.h"

namespace tarnwick {
namespace {

// The shift rounds down below zero too: at zoom 1, -5 becomes pixel -3.
Point ToPixels(Point point, int zoom) { return {point.x >> zoom, point.y >> zoom}; }

// At the highest zooms the edges of a view lie beyond what 32 bits hold.
Point ToMapUnits(Point pixels, int zoom) {
  return {ClampToInt32(int64_t{pixels.x} << zoom), ClampToInt32(int64_t{pixels.y} << zoom)};
}

}  // namespace

void CMapViewState::Attach(const ObjectRef<CMapDatabase>& new_map,
                           const ObjectRef<CStyleSheet>& new_style) {
  map = new_map;
  styleSheet = new_style;
  centre = {};
  zoom = 0;
  rotation.SetAngle(0);
  ClearSelection();
}

void CMapViewState::ClearSelection() {
  departure.reset();
  arrival.reset();
  SetRoute(nullptr);
}

void CMapViewState::SetRoute(const ObjectRef<CRouteResult>& new_route) {
  highlight = {};
  route = new_route;
}

Point CMapViewState::MapToScreen(Point rotated, Point screen_centre) const {
  // Point and centre are shifted separately, and ScreenToMap does the same. At zoom 2, unit 7 lies
  // in pixel 1, which goes back to unit 4.
  return ToPixels(rotated, zoom) + screen_centre - ToPixels(GetRotatedCenter(), zoom);
}

Point CMapViewState::ScreenToMap(Point pixel, Point screen_centre) const {
  return ToMapUnits(ToPixels(GetRotatedCenter(), zoom) + pixel - screen_centre, zoom);
}

}  // namespace tarnwick
