/*
 * Hit-tests the map in reverse drawing order: layers are taken from the end of the order, so the
 * one painted last is asked first. A single CFeatureFinder, fixed to the point and zoom, searches
 * each layer that passes the checks, and the first hit ends the loop.
 */
#include "mapdb/picking/feature_picker.h"

#include <algorithm>

#include "mapdb/picking/feature_finder.h"

namespace tarnwick {
namespace {

// How many pixels beside its pen a feature can still be picked.
constexpr int PICK_MARGIN = 4;

int PickRadius(LayerKind kind, const LayerStyleEntry& entry) {
  // A negative pen radius counts as 0, so the reach is at least the margin. A radius of 3 gives 3
  // + 4 = 7 pixels.
  const int pen_radius = kind == LAYER_POLYLINE ? entry.WidestPenRadius() : entry.PenRadius();
  return std::max(pen_radius, 0) + PICK_MARGIN;
}

}  // namespace

std::optional<PickedFeature> CFeaturePicker::Pick(const CMapDatabase& map,
                                                  const CStyleSheet& styles, Point point,
                                                  int zoom) const {
  CLayerDirectory& layers = map.GetLayerDirectory();
  const CFeatureFinder finder(point, zoom);
  for (CIntArray order = styles.DrawingOrderFor(layers.LayerCount()); !order.IsEmpty();) {
    const int drawn_layer = order.TakeLast();
    const LayerStyleEntry& entry = styles.EntryOf(drawn_layer, zoom);
    if (entry.WidestPenRadius() < 0) continue;
    if (layers.KindOf(drawn_layer) == LAYER_POINT && !styles.FontOf(entry.name)) continue;
    // POIs are picked through their icons, which only the display knows.
    const int base_layer = map.BaseLayerOf(drawn_layer);
    // Styles go by the drawn layer, but the features are stored under the base layer, which is
    // negative when there is none to open.
    if (base_layer < 0 || base_layer == POI_LAYER) continue;

    const CQuadLayer& layer = layers.OpenQuadLayer(base_layer);
    if (const auto found = finder.Find(layer, PickRadius(layer.Kind(), entry))) {
      return PickedFeature{found->table, layer.Kind(), found->feature, base_layer};
    }
  }
  return std::nullopt;
}

}  // namespace tarnwick
