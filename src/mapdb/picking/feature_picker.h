#pragma once

#include <optional>

#include "mapdb/map_database.h"
#include "mapdb/style/style_sheet.h"

namespace tarnwick {

struct PickedFeature {
  StoreAddress table;  // of the tile
  LayerKind kind = LAYER_POINT;
  int32_t feature = 0;  // its index in the tile
  int layer = 0;        // a standard layer, also when its raster was picked
};

// Finds the drawn feature under the pointer.
class CFeaturePicker : public CObject {
 public:
  // The layers that are drawn at the zoom level are searched from the top, each in growing circles
  // up to four pixels beyond its pen, and the first hit wins. Points without a name label and POIs
  // are never picked. It changes the map's open layer.
  std::optional<PickedFeature> Pick(const CMapDatabase& map, const CStyleSheet& styles, Point point,
                                    int zoom) const;
};

}  // namespace tarnwick
