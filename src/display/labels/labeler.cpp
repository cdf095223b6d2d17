/*
 * Holds what the labelers have in common: the spacing around label boxes, the walk over a layer's
 * tiles and records, and the clipping of edges. A test and a reservation grow the box alike, so
 * neighbouring boxes end up at least four pixels apart.
 */
#include "display/labels/labeler.h"

namespace tarnwick {
namespace {

constexpr int LABEL_SPACING = 2;

}  // namespace

bool LabelBoxFree(const COccupancyRaster& raster, const Rect& box) {
  return raster.IsRectFree(box.Grown(LABEL_SPACING));
}

void ReserveLabelBox(COccupancyRaster& raster, const Rect& box) {
  raster.MarkRect(box.Grown(LABEL_SPACING));
}

void CLabeler::VisitAll(CFeatureTable& table) {
  const DrawTransform tiles(scene_.view, scene_.canvas.ClipRect().Grown(style_.PenRadius()));
  const DrawTransform records(scene_.view, scene_.canvas.ClipRect());
  tiles.ForEachTile(scene_.map.GetLayerDirectory().OpenQuadLayer(layer_), table, [&] {
    // Runs once for each opened tile, before its first record is labelled.
    Setup();
    records.VisitRecords(table, *this);
  });
}

std::optional<SegmentEnds> CLabeler::VisiblePart(const SegmentEnds& edge) const {
  SegmentEnds pixels = {scene_.view.ToPixel(edge.from), scene_.view.ToPixel(edge.to)};
  if (!ClipSegmentToRect(pixels.from, pixels.to, scene_.canvas.ClipRect())) return std::nullopt;
  return pixels;
}

}  // namespace tarnwick
