/*
 * Gathers the POIs of one category in a square around a position and sorts them by distance.
 * SetMap must come before Run, which builds a Query and passes it to two finders that append to
 * the same array. The user's POIs are looked up in degrees and then projected, while the map's
 * points are read from its tiles in map units. As the area searched is a square, hits in its
 * corners can be further away than REACH.
 */
#include "engine/search/object_search.h"

#include "engine/search/search_words.h"
#include "foundation/containers/merge_sort.h"
#include "mapdb/layers/feature_table.h"
#include "mapdb/layers/layer_directory.h"
#include "mapdb/layers/visitors.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/poi/poi_category_source.h"

namespace tarnwick {

void CObjectSearch::SetMap(const ObjectRef<CMapDatabase>& map) {
  map_ = map;
  geography_.Attach(map);
}

CPoiHitArray CObjectSearch::Run(Point position, int32_t category, const String& text) const {
  // Widened first, since adding REACH near the edge of int32_t would overflow: 2147000000 +
  // 1000000 is clamped to 2147483647.
  const int64_t x = position.x;
  const int64_t y = position.y;
  const Rect square = {ClampToInt32(x - REACH), ClampToInt32(y - REACH), ClampToInt32(x + REACH),
                       ClampToInt32(y + REACH)};
  const Query query = {position, square, category, SplitSearchWords(text)};
  CPoiHitArray hits;
  FindUserPois(query, hits);
  // A category of the user's own has no points in the map.
  if (!IsUserCategory(category)) FindMapPoints(query, hits);
  MergeSort(hits,
            [](const PoiHit& a, const PoiHit& b) { return CompareValues(a.distance, b.distance); });
  return hits;
}

void CObjectSearch::FindUserPois(const Query& query, CPoiHitArray& hits) const {
  const ObjectRef<CPoiStore> store = GetUserPoiStore();
  if (!store) return;
  store->GetTree().ForEachInRect(geography_.MapRectToDegrees(query.square), [&](int32_t id) {
    // The category is tested on the tree's record, before the whole POI is fetched.
    if (store->GetTree().ReadRecord(id).category != query.category) return;
    const Poi poi = store->GetPoi(id);
    if (!MatchAllWords(poi.name, query.words)) return;
    const std::optional<Point> point = geography_.DegreesToMap(poi.position);
    // The degree rectangle encloses the square and is larger than it, so the projected point is
    // tested again.
    if (!point || !PointInRect(*point, query.square)) return;
    hits.Append({poi.name, PointDistance(query.position, *point), id,
                 geography_.AreaAt(poi.position), *point, true});
  });
}

void CObjectSearch::FindMapPoints(const Query& query, CPoiHitArray& hits) const {
  const CQuadLayer& layer = map_->GetLayerDirectory().OpenQuadLayer(POI_LAYER);
  CPointTable tile;
  layer.GetNodeStore().ForEachLeaf(query.square, [&](const QuadLeaf& leaf) {
    tile.Open(map_->GetStore(), leaf.table);
    const TileRange range = map_->GetTileDirectory().ReadRange(POINT_TILES, tile.Tag());
    ForEachRecord(tile.GetGrid(), query.square, [&](int index) {
      const PointRecord record = tile.ReadRecord(index);
      if (record.category != query.category) return;
      const Point point = tile.ReadPoint(index);
      const String name = tile.Text(record.name);
      if (!PointInRect(point, query.square) || !MatchAllWords(name, query.words)) return;
      // The index must lie in the tile's range, or the number formed next would belong to a point
      // of another tile.
      CheckData(index < range.count);
      // A point's number is its place in the tile after the tile's first number: index 7 in a
      // range from 400 gives 407. The last field stays false for a point of the map.
      hits.Append({name, PointDistance(query.position, point), range.first + index, record.AreaId(),
                   point});
    });
    return true;
  });
}

}  // namespace tarnwick
