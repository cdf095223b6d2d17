/*
 * Finds the area under a point by walking the leaf tiles of ADMIN_CELL_LAYER, and the triangles of
 * each, until one triangle holds the point.
 */
#include "mapdb/picking/area_hit_tester.h"

#include <optional>

#include "mapdb/layers/visitors.h"

namespace tarnwick {
namespace {

class CTriangleHitTester {
 public:
  // The square runs one unit on from the point: (100, 200) gives 100 to 101 and 200 to 201. The
  // sums are made in 64 bits, so at the highest coordinate they are clamped and do not overflow.
  explicit CTriangleHitTester(Point point)
      : point_(point),
        square_{point.x, point.y, ClampToInt32(int64_t{point.x} + 1),
                ClampToInt32(int64_t{point.y} + 1)} {}

  const Rect& MapSquare() const { return square_; }

  // The area id of the first triangle that holds the point.
  std::optional<int> Test(const CAreaTable& table) const {
    std::optional<int> area_id;
    ForEachRecord(table.GetGrid(), square_, [&](int record) {
      // ForEachRecord cannot be stopped, so after the first hit the remaining records are passed
      // over unread.
      if (!area_id && PointInTriangleClosed(table.ReadTriangle(record), point_)) {
        area_id = table.ReadRecord(table.FeatureOf(record)).AreaId();
      }
    });
    return area_id;
  }

 private:
  Point point_;
  Rect square_;
};

}  // namespace

int CAreaHitTester::FindAreaAt(const CMapDatabase& map, Point point) const {
  const CQuadLayer& layer = map.GetLayerDirectory().OpenQuadLayer(ADMIN_CELL_LAYER);
  const CTriangleHitTester tester(point);
  CAreaTable table;
  std::optional<int> area_id;
  layer.GetNodeStore().ForEachLeaf(tester.MapSquare(), [&](const QuadLeaf& leaf) {
    table.Open(map.GetStore(), leaf.table);
    area_id = tester.Test(table);
    // Ends the walk at a hit, before the next tile's result could replace it.
    return !area_id;
  });
  return area_id.value_or(NO_AREA_ID);
}

}  // namespace tarnwick
