#include "mapdb/picking/area_hit_tester.h"

#include <optional>

#include "mapdb/layers/visitors.h"

namespace tarnwick {

int CAreaHitTester::FindAreaAt(const CMapDatabase& map, Point point) const {
  const CQuadLayer& layer = map.GetLayerDirectory().OpenQuadLayer(ADMIN_CELL_LAYER);
  const Rect query = {point.x, point.y, ClampToInt32(int64_t{point.x} + 1),
                      ClampToInt32(int64_t{point.y} + 1)};
  CAreaTable table;
  std::optional<int> area_id;
  layer.GetNodeStore().ForEachLeaf(query, [&](const QuadLeaf& leaf) {
    table.Open(map.GetStore(), leaf.table);
    ForEachRecord(table.GetGrid(), query, [&](int record) {
      if (!area_id && PointInTriangleClosed(table.ReadTriangle(record), point)) {
        area_id = table.ReadRecord(table.FeatureOf(record)).AreaId();
      }
    });
    return !area_id;
  });
  return area_id.value_or(NO_AREA_ID);
}

}  // namespace tarnwick
