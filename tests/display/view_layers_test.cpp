/*
 * Draws single map layers onto small canvases and compares the pixels. The base map tests set a
 * layer that lives through many draws against one made for a single draw, and blacken the styles
 * to see what is painted anew. The route tests plan a route along three roads in a line and
 * compare the bounds of a colour with places in metres, which Between turns into pixels.
 */
#include "display/drawing_fixture.h"
#include "display/layers/base_map_layer.h"
#include "display/layers/route_overlay_layer.h"
#include "display/layers/route_shape.h"
#include "gui/services/app_colour.h"
#include "support/maps/open_document.h"

namespace tarnwick {
namespace {

constexpr Colour ROUTE_ON_WHITE = 0x07E0;

TEST(BaseMapLayer, TheReusedBitmapEqualsAFreshRender) {
  const TestMap map(DenseTown(), {.tile_features = 8});
  const OpenDocument document(map);
  CBaseMapLayer reused(document.Get());
  std::mt19937 random(5);
  const auto between = [&](int low, int high) { return low + int(random() % (high - low + 1)); };
  Rect rect = {3, 5, 150, 120};
  for (int step = 0; step < 160; ++step) {
    if (step % 20 == 0) document->SetCenterAndZoom(map.At(500, 500), 1 + step / 20);
    if (step % 10 == 5) document->SetRotationDegrees(step % 30 == 5 ? 0 : between(-180, 180));
    // The ranges go beyond the 200 by 150 canvas on every side, so clipped rects are compared too.
    if (step % 4 == 3) rect = {between(-9, 9), between(-9, 9), between(60, 220), between(60, 170)};
    // The shift turns pixels into map units, so a pan is at most 12 pixels each way at any zoom.
    // At step 18 of each 20 it may be 400, more than the widest rect, which can leave nothing to
    // reuse.
    const int reach = (step % 20 == 18 ? 400 : 12) << document->GetZoom();
    document->SetCenter(document->GetCenter() +
                        Point{between(-reach, reach), between(-reach, reach)});

    CCanvas actual(200, 150), expected(200, 150);
    reused.Draw(actual, rect, rect.Centre());
    CBaseMapLayer(document.Get()).Draw(expected, rect, rect.Centre());
    ASSERT_TRUE(SamePixels(actual, expected)) << "step " << step;
  }
}

TEST(BaseMapLayer, PaintsOnlyWhatAPanUncoversUntilTheMapIsReopened) {
  const TestMap map(DenseTown());
  const OpenDocument document(map);
  CBaseMapLayer layer(document.Get());
  CCanvas canvas(100, 80);
  const auto draw = [&] { layer.Draw(canvas, canvas.Surface().Bounds(), {50, 40}); };
  // The layer is not told that the styles change, so black marks just what is painted afterwards.
  const auto blacken_the_map = [&] {
    CStyleSheet& styles = *document->GetMapProduct();
    styles.drawing_order = {ADMIN_CELL_LAYER};
    StyleLayer(styles, ADMIN_CELL_LAYER, [](LayerStyleEntry& entry) { entry = {.pens = {1}}; });
  };
  document->SetCenterAndZoom(map.At(500, 500), 3);
  draw();
  blacken_the_map();
  // This is 21 pixels at zoom 3, yet only columns 95 to 99 turn black: the other 16 were already
  // in the bitmap, which reached past the canvas.
  document->SetCenter(document->GetCenter() + Point{21 << 3, 0});
  draw();
  EXPECT_EQ(BoundsOf(canvas, RGB565_BLACK), (Rect{95, 0, 99, 79}));

  document->Close();
  draw();
  EXPECT_EQ(CountPixels(canvas, RGB565_WHITE), 100 * 80);
  document->Open(map.Path());
  blacken_the_map();
  draw();
  EXPECT_EQ(CountPixels(canvas, RGB565_BLACK), 100 * 80);
}

// Three roads in a row, 100 m each, the middle one stored backwards and with many points.
class RouteOverlay : public testing::Test {
 protected:
  static MapSketch Row() {
    MapSketch sketch;
    sketch.Road({{0, 0}, {100, 0}});
    sketch.Road({{200, 0}, {180, 0}, {160, 0}, {140, 0}, {120, 0}, {100, 0}});
    sketch.Road({{200, 0}, {300, 0}});
    return sketch;
  }

  ObjectRef<CCanvas> Draw(int zoom, int road_pen) {
    StyleLayer(*document_->GetMapProduct(), FIRST_ROAD_LAYER,
               [&](LayerStyleEntry& entry) { entry.pens[0] = road_pen; });
    document_->SetCenterAndZoom(map_.At(150, 0), zoom);
    // Centre, zoom and the anchor (250, 30) match what the layer is given below. Between reads
    // this view, so it has to be called after the Draw it is compared with.
    view_ = Viewport::CentredOn(map_.At(150, 0), {250, 30}, zoom, 0);
    const auto canvas = WhiteCanvas(500, 60);
    CRouteOverlayLayer(document_.Get(), true).Draw(*canvas, {0, 0, 499, 59}, {250, 30});
    return canvas;
  }
  Rect Between(double from, double to) const {
    return RectAround(view_.ToPixel(map_.At(from, 0)), view_.ToPixel(map_.At(to, 0)));
  }
  // Without the flags.
  ObjectRef<CRouteResult> ShowRoute(double from, double to) {
    const auto route = document_.PlanRoute(map_.At(from, 0), map_.At(to, 0));
    document_->Unselect();
    document_->SetRoute(route);
    return route;
  }

  TestMap map_{Row()};
  OpenDocument document_{map_};
  Viewport view_;
};

TEST_F(RouteOverlay, TheBandRunsFromDepartureToArrivalAndIsWiderThanTheRoad) {
  ShowRoute(30, 270);
  for (const auto& [pen, radius] : {std::pair{0, 2}, {2, 2}, {3, 4}, {4, 5}}) {
    const auto canvas = Draw(3, pen);
    EXPECT_EQ(BoundsOf(*canvas, ROUTE_ON_WHITE), Between(30, 270).Grown(radius)) << pen;
  }
}

TEST_F(RouteOverlay, ARouteWithinOneRoadIsCutAtBothEnds) {
  const auto route = ShowRoute(130, 170);
  // The ends, 130 and 170, fall between stored points. The points 140 and 160 come in the order of
  // travel, against that of storage.
  const CPairArray expected = {map_.At(130, 0), map_.At(140, 0), map_.At(160, 0), map_.At(170, 0)};
  EXPECT_EQ(RouteShape(map_.Database(), *route).PointsOf(0), expected);
}

TEST_F(RouteOverlay, AHighlightRunsOnTwentyMetresAndHasAnArrowWhenClose) {
  ShowRoute(30, 270);
  document_->SetRouteHighlight({.second = {{1, 1}, {3, 1}, {-1, 2}, {0, -1}}});
  auto canvas = Draw(6, 7);
  // The middle road, 100 to 200 m, gains 20 m on either side. The road's pen is 7 in both draws,
  // but the highlight's radius is 1 at zoom 6 and 3 at zoom 3.
  EXPECT_EQ(BoundsOf(*canvas, GetAppColour(1)), Between(80, 220).Grown(1));
  // A pen of radius 3, and an arrow that reaches 7 pixels ahead and aside.
  canvas = Draw(3, 7);
  const Rect line = Between(80, 220);
  EXPECT_EQ(BoundsOf(*canvas, GetAppColour(1)),
            (Rect{line.x0 - 3, line.y0 - 7, line.x1 + 7, line.y1 + 7}));

  document_->SetRouteHighlight({.second = {{0, INT32_MAX}}});
  canvas = Draw(6, 7);
  // The route's own ends are the limit: nothing is added before 30 or after 270.
  EXPECT_EQ(BoundsOf(*canvas, GetAppColour(1)), Between(30, 270).Grown(1));
}

}  // namespace
}  // namespace tarnwick
