#include "bench.h"
#include "display/layers/base_map_layer.h"
#include "display/layers/route_overlay_layer.h"
#include "support/maps/open_document.h"

namespace tarnwick::bench {
namespace {

constexpr Rect SCREEN = Rect::FromSize(0, 0, 1920, 1080);
// The densest view: the last zoom with cased side streets and with road names.
constexpr int TOWN_ZOOM = 5;
// Five turns of five calls in a row: a drag then follows a drag, and a fill finds the canvas in the
// cache, as when each ran alone.
constexpr Turns REDRAWS = {.rounds = 5, .calls = 5};
// So many fills, or drags, last about as long as a redraw, so that a load which takes the core now
// and then is as likely to fall into each of them. The drags end where they began.
constexpr int FILLS = 30;
constexpr int DRAGS = 10;

// The view in which a map opens, which is the middle of its largest town.
class TownView {
 public:
  explicit TownView(const TestMap& map) : document_(map) { document_->SetZoom(TOWN_ZOOM); }

  void Rotate(int degrees) { document_->SetRotationDegrees(degrees); }

  void Fill() { screen_.ClearWhite(); }

  void Redraw() {
    document_->NotifyOpened();  // makes the base layer drop its picture
    base_.Draw(screen_, SCREEN, SCREEN.Centre());
    overlay_.Draw(screen_, SCREEN, SCREEN.Centre());
  }

  // A map that is being dragged shows no labels. Every other drag goes back.
  void Drag() {
    document_->SetCenter(document_->GetCenter() + Point{drag_step_, drag_step_});
    drag_step_ = -drag_step_;
    base_.Draw(screen_, SCREEN, SCREEN.Centre());
  }

 private:
  OpenDocument document_;
  CBaseMapLayer base_{document_.Get()};
  CRouteOverlayLayer overlay_{document_.Get(), /*labels_on=*/true};
  CCanvas screen_{SCREEN.Width(), SCREEN.Height()};
  int drag_step_ = 10 << TOWN_ZOOM;
};

BENCH(drawing_town) {
  const TestMap map = TestMap::Sample();
  TownView view(map);
  for (const int degrees : {0, 30}) {
    const std::string turned = degrees == 0 ? "" : ", rotated";
    view.Rotate(degrees);
    // Each drag moves on from the picture before it, as dragging with the mouse does.
    const auto [redraw, fills, drags] = BestSecondsInTurn(
        REDRAWS, [&] { view.Redraw(); },
        [&] {
          for (int i = 0; i < FILLS; ++i) view.Fill();
        },
        [&] {
          for (int i = 0; i < DRAGS; ++i) view.Drag();
        });
    Report("Map redraw with labels / plain fill" + turned, redraw / (fills / FILLS), 100);
    Report("Map drag by 10 pixels / redraw" + turned, drags / DRAGS / redraw, 0.25);
  }
}

BENCH(drawing_large_map) {
  const TestMap large_map = GeneratedMap(LARGE_MAP_ROADS);
  const TestMap small_map = GeneratedMap(SMALL_MAP_ROADS);
  TownView large(large_map);
  TownView small(small_map);
  const auto [large_redraw, small_redraw] = BestSecondsInTurn(
      REDRAWS, [&] { large.Redraw(); }, [&] { small.Redraw(); });
  Report("Map redraw, million-segment map / small map", large_redraw / small_redraw, 1.5);
}

}  // namespace
}  // namespace tarnwick::bench
