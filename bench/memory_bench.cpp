/*
 * Measures the peak memory used while a large generated map is opened, routed and drawn at each
 * zoom from 0 to MAX_ZOOM, and reports it as a share of a fixed allowance.
 */
#include "bench.h"
#include "display/layers/base_map_layer.h"
#include "display/layers/route_overlay_layer.h"
#include "support/maps/open_document.h"

namespace tarnwick::bench {

BENCH(memory) {
  constexpr Rect SCREEN = Rect::FromSize(0, 0, 1920, 1080);
  constexpr double MEGABYTES_ALLOWED = 160;
  const TestMap map = GeneratedMap(LARGE_MAP_ROADS);
  // Comes after the map is generated, so that generating it does not count towards the peak.
  ResetPeakMemory();

  const OpenDocument document(map);
  CBaseMapLayer base(document.Get());
  CRouteOverlayLayer overlay(document.Get(), /*labels_on=*/true);
  CCanvas screen(SCREEN.Width(), SCREEN.Height());
  const Point town = document->GetCenter();
  Consume(document.PlanRoute(town + Point{4000, 4000}, town));
  for (int zoom = 0; zoom <= MAX_ZOOM; ++zoom) {
    document->SetZoom(zoom);
    base.Draw(screen, SCREEN, SCREEN.Centre());
    overlay.Draw(screen, SCREEN, SCREEN.Centre());
  }
  // A peak of 120 MB would be reported as 0.75.
  Report("Peak memory to open, route and draw a million segments / 160 MB",
         PeakMegabytes() / MEGABYTES_ALLOWED, 1);
}

}  // namespace tarnwick::bench
