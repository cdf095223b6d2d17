/*
 * Draws the route as a tinted band over the roads, then the highlighted stretches as solid lines
 * that may end in an arrow head. The band filters the pixels already on the canvas, so the base
 * map has to be there first and stays visible through it. Only highlights mark the raster; labels
 * may still be written on the plain band. Widths come from the style sheet's pens for the roads
 * that the route follows.
 */
#include "display/layers/route_path_layer.h"

#include <array>
#include <numbers>

#include "display/layers/route_shape.h"
#include "gui/services/app_colour.h"

namespace tarnwick {
namespace {

constexpr Colour GREEN_CHANNEL = 0x07E0;
constexpr int FIRST_HIGHLIGHT_COLOUR = 10;
constexpr int SECOND_HIGHLIGHT_COLOUR = 1;

// How far the band reaches beyond a wide road, and its radius on a narrow one.
constexpr int BAND_MARGIN = 2;
// How far a highlight runs on into the route before and after it, in map units.
constexpr int32_t HIGHLIGHT_EXTENSION = 200;
constexpr int LAST_WIDE_HIGHLIGHT_ZOOM = 3;
constexpr int LAST_ARROW_ZOOM = 5;
// Tan 60 degrees: how far an arrow head reaches ahead and aside for each pixel of its size.
constexpr double ARROW_REACH = std::numbers::sqrt3;

// Keeps just the green bits of a pixel, so white 0xFFFF becomes 0x07E0 and black stays black.
// Doing it twice changes nothing, which lets segments overlap at their joints without a darker
// spot.
class RouteMaskSink final : public CPixelSink {
 public:
  void Plot(CSurface& surface, int x, int y) override {
    surface.SetPixel(x, y, surface.GetPixel(x, y) & GREEN_CHANNEL);
  }
};

template <typename Visit>
void ForEachLine(const CPairArray& points, const Viewport& view, Visit visit) {
  // An empty list must leave here, as points[0] is read next. A single point gives no line.
  if (points.IsEmpty()) return;
  Point from = view.ToPixel(points[0]);
  for (const Point point : points.Span().subspan(1)) {
    const Point to = view.ToPixel(point);
    visit(std::exchange(from, to), to);
  }
}

void DrawBand(CCanvas& canvas, const Viewport& view, const CPairArray& points, int road_radius) {
  // A road radius of 1 gives a band of 2, and one of 3 gives 5.
  const int radius = road_radius >= BAND_MARGIN ? road_radius + BAND_MARGIN : BAND_MARGIN;
  RouteMaskSink mask;
  ForEachLine(points, view, [&](Point from, Point to) {
    canvas.TraceLine(from.x, from.y, to.x, to.y, PEN_FULL, radius, mask);
  });
}

// Anticlockwise from the screen's x axis.
double FinalDirection(const CPairArray& points, const CRotation& rotation) {
  // Needs at least two points, which DrawHighlight ensures. Rotated map units are used because the
  // last two points may fall on the same pixel. Screen y grows downwards, so its difference is
  // taken the other way round: 10 right and 10 up gives 45 degrees.
  const Point from = rotation.Rotate(points[points.Count() - 2]);
  const Point to = rotation.Rotate(points.Last());
  return std::atan2(static_cast<double>(from.y) - to.y, static_cast<double>(to.x) - from.x);
}

std::array<Point, 3> ArrowTriangle(Point at, double direction, int size) {
  const double reach = ARROW_REACH * size;
  const auto place = [&](double ahead, double left) {
    return at + Point{RoundToInt(ahead * std::cos(direction) - left * std::sin(direction)),
                      -RoundToInt(ahead * std::sin(direction) + left * std::cos(direction))};
  };
  // The tip, then the two corners behind it. For direction 0 and size 3 the reach is about 5.2,
  // which puts them at (5, 0), (-3, -5) and (-3, 5) from the end.
  return {place(reach, 0), place(-size, reach), place(-size, -reach)};
}

void DrawHighlight(CCanvas& canvas, const Viewport& view, COccupancyRaster& raster,
                   const CPairArray& points, int radius, Colour colour) {
  if (points.Count() < 2) return;
  const bool has_arrow = view.zoom <= LAST_ARROW_ZOOM;
  const Point end = view.ToPixel(points.Last());
  const double direction = FinalDirection(points, view.rotation);
  const int size = radius + 1;
  // The rim of the arrow head is tinted before the line is drawn, since the mask would otherwise
  // change the highlight's own colour. This call works on the surface itself, so the canvas origin
  // is added; the canvas calls below take the point without it.
  if (has_arrow) {
    const int halo = size > 2 ? 2 : 1;
    const auto [a, b, c] = ArrowTriangle(end + canvas.Origin(), direction, size + halo);
    RouteMaskSink mask;
    SurfaceTraceTriangle(canvas.Surface(), a.x, a.y, b.x, b.y, c.x, c.y, mask);
  }
  ForEachLine(points, view, [&](Point from, Point to) {
    canvas.DrawLine(from.x, from.y, to.x, to.y, PEN_FULL, radius, colour);
    raster.MarkSegment(from, to, radius);
  });
  if (has_arrow) {
    const auto [a, b, c] = ArrowTriangle(end, direction, size);
    canvas.FillTriangle(a.x, a.y, b.x, b.y, c.x, c.y, colour);
    raster.MarkDisc(end, RoundToInt(ARROW_REACH * size));
  }
}

}  // namespace

void CRoutePathLayer::SetMap(const ObjectRef<CMapDatabase>& map,
                             const ObjectRef<CStyleSheet>& styles) {
  map_ = map;
  styles_ = styles;
}

void CRoutePathLayer::SetRoute(const ObjectRef<CRouteResult>& route,
                               const RouteHighlight& highlight) {
  route_ = route;
  highlight_ = highlight;
}

void CRoutePathLayer::Draw(CCanvas& canvas, const Viewport& view, COccupancyRaster& raster) const {
  if (!route_) return;
  RouteShape shape(map_, *route_);
  // All bands come before the first highlight, or the band of a later element would tint a line
  // already drawn.
  for (int element = 0; element < shape.Count(); ++element) {
    DrawBand(canvas, view, shape.PointsOf(element), RoadRadius(shape, element, view.zoom));
  }
  const auto draw_all = [&](const CRouteStretchArray& stretches, int app_colour) {
    for (const RouteStretch stretch : stretches) {
      // An empty route has no valid start, so none of its stretches gets past this test.
      if (stretch.first < 0 || stretch.first >= shape.Count() || stretch.count < 0) continue;
      const RouteLine line = shape.LineAround(stretch, HIGHLIGHT_EXTENSION);
      DrawHighlight(canvas, view, raster, line.points,
                    HighlightRadius(shape, line.elements, view.zoom), GetAppColour(app_colour));
    }
  };
  draw_all(highlight_.first, FIRST_HIGHLIGHT_COLOUR);
  // Drawn last, the second group covers the first where they overlap.
  draw_all(highlight_.second, SECOND_HIGHLIGHT_COLOUR);
}

int CRoutePathLayer::RoadRadius(const RouteShape& shape, int element, int zoom) const {
  return styles_->EntryOf(FIRST_ROAD_LAYER + shape.ImportanceOf(element), zoom).PenRadius();
}

// The line stays well inside the narrowest road that it follows.
int CRoutePathLayer::HighlightRadius(const RouteShape& shape, RouteStretch elements,
                                     int zoom) const {
  if (zoom > LAST_WIDE_HIGHLIGHT_ZOOM) return 1;
  // Starts at the largest pen, and each road can only lower it. Roads of radius 3 or less allow 1,
  // 4 allows 2 and 6 allows 3. Radius 4 is a case of its own because 4 - 3 would give just 1.
  int radius = MAX_PEN_RADIUS;
  for (int i = 0; i < elements.count; ++i) {
    const int road = RoadRadius(shape, elements.first + i, zoom);
    radius = std::min(radius, road == 4 ? 2 : std::max(road - 3, 1));
  }
  return radius;
}

}  // namespace tarnwick
