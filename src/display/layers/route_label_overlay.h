#pragma once

#include <optional>

#include "display/labels/label_set.h"
#include "display/layers/route_path_layer.h"

namespace tarnwick {

struct OverlayState {
  bool pedestrian = false;
  bool street_names = true;  // or else traffic directions
  // Where the flags stand, in map units.
  std::optional<Point> departure;
  std::optional<Point> arrival;
};

// Draws the route, the two flags and the labels, in this order. Each keeps the later ones off its
// pixels, the plain band of the route excepted.
class CRouteLabelOverlay : public CObject {
 public:
  void SetMap(const ObjectRef<CMapDatabase>& map, const ObjectRef<CStyleSheet>& styles,
              const OverlayState& state);
  // The route may be null.
  void SetRoute(const ObjectRef<CRouteResult>& route, const RouteHighlight& highlight) {
    path_.SetRoute(route, highlight);
  }
  void SetLabelsOn(bool on) { labels_.SetLabelsOn(on); }

  // Within the canvas's clip rectangle.
  void Draw(CCanvas& canvas, const Viewport& view);

  const CIconCandidateArray& GetIcons() const { return labels_.GetIcons(); }

 private:
  void DrawFlag(CCanvas& canvas, Point pixel, bool departure);

  COccupancyRaster raster_;
  CRoutePathLayer path_;
  CLabelSet labels_;
  OverlayState state_;
};

}  // namespace tarnwick
