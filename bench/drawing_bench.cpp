#include "bench.h"
#include "display/layers/base_map_layer.h"
#include "display/layers/route_overlay_layer.h"
#include "support/maps/open_document.h"

namespace tarnwick::bench {
namespace {

constexpr Rect SCREEN = Rect::FromSize(0, 0, 1920, 1080);
// The densest view: the last zoom with cased side streets and with road names.
constexpr int TOWN_ZOOM = 5;
constexpr int REPEATS = 25;

// The view in which a map opens, which is the middle of its largest town.
class TownView {
 public:
  explicit TownView(const TestMap& map) : document_(map) { document_->SetZoom(TOWN_ZOOM); }

  void Rotate(int degrees) { document_->SetRotationDegrees(degrees); }

  double FillSeconds() {
    return BestSeconds([&] { screen_.ClearWhite(); }, REPEATS);
  }

  double RedrawSeconds() {
    return BestSeconds(
        [&] {
          document_->NotifyOpened();  // makes the base layer drop its picture
          base_.Draw(screen_, SCREEN, SCREEN.Centre());
          overlay_.Draw(screen_, SCREEN, SCREEN.Centre());
        },
        REPEATS);
  }

  // A map that is being dragged shows no labels.
  double DragSeconds() {
    int step = 10 << TOWN_ZOOM;
    return BestSeconds(
        [&] {
          document_->SetCenter(document_->GetCenter() + Point{step, step});
          step = -step;
          base_.Draw(screen_, SCREEN, SCREEN.Centre());
        },
        REPEATS);
  }

 private:
  OpenDocument document_;
  CBaseMapLayer base_{document_.Get()};
  CRouteOverlayLayer overlay_{document_.Get(), /*labels_on=*/true};
  CCanvas screen_{SCREEN.Width(), SCREEN.Height()};
};

BENCH(drawing_town) {
  const TestMap map = TestMap::Sample();
  TownView view(map);
  for (const int degrees : {0, 30}) {
    const std::string turned = degrees == 0 ? "" : ", rotated";
    view.Rotate(degrees);
    const double redraw = view.RedrawSeconds();
    Report("Map redraw with labels / plain fill" + turned, redraw / view.FillSeconds(), 100);
    Report("Map drag by 10 pixels / redraw" + turned, view.DragSeconds() / redraw, 0.25);
  }
}

BENCH(drawing_large_map) {
  const auto redraw = [](int roads) {
    const TestMap map = TestMap::Generated(roads);
    return TownView(map).RedrawSeconds();
  };
  Report("Map redraw, million-segment map / small map",
         redraw(LARGE_MAP_ROADS) / redraw(SMALL_MAP_ROADS), 1.5);
}

}  // namespace
}  // namespace tarnwick::bench
