/*
 * Flattens a map database into plain features and works out, by looking at them one after another,
 * which ones an export of given areas keeps. ReadAllFeatures walks the leaves of the layer trees;
 * the Selection constructor turns an area into a set of cells, pairs those with the layers its
 * level shows, and keeps the features that touch a shown pair. The segment ids of the kept
 * features are stored in ascending order, which the binary search in NewSegment relies on.
 */
#include "export/map_contents.h"

#include <algorithm>
#include <map>

#include "mapdb/places/admin_area_section.h"
#include "mapdb/places/tile_groups.h"

namespace tarnwick {

namespace {

PlainFeature ReadFeature(const CFeatureTable& table, int32_t index, int layer) {
  PlainFeature feature = {.layer = layer, .points = table.ReadVertices(index)};
  feature.description = std::to_string(layer);
  for (const Point point : feature.points) {
    feature.description += " " + std::to_string(point.x) + "," + std::to_string(point.y);
  }
  const ObjectRef<CRow> row = table.ReadRow(index);
  const bool is_road = table.Kind() == LAYER_POLYLINE;
  // For roads the loop stops before the segment column, so that the description does not depend on
  // an id that differs between a map and its export.
  for (int column = 0; column < (is_road ? POLYLINE_COLUMN_SEGMENT : row->Count()); ++column) {
    const CFieldValue& value = row->At(column);
    feature.description += "|";
    feature.description += value.GetString().CStr() + std::to_string(value.GetInt());
  }
  if (is_road) {
    const auto road = PolylineAttributes::FromRow(*row);
    feature.cells = {road.left.area_id, road.right.area_id};
    feature.segment = road.segment;
  } else {
    // This column holds the cell id plus one, so a 5 here means cell 4.
    feature.cells = {row->At(AREA_COLUMN_CELL).GetInt() - 1};
  }
  return feature;
}

std::set<int> CellsOf(const CExportArea& area, const CAdminAreaTable& places,
                      const std::vector<PlainFeature>& features) {
  std::set<int> cells;
  for (int32_t index = 0; index < places.Count(); ++index) {
    const AdminArea cell = places.ReadArea(index);
    if (cell.first_child != NO_AREA) continue;
    // Climbs from a leaf of the area tree to its root, so a leaf counts when the place is the leaf
    // itself or one of its ancestors.
    for (int32_t above = index; above != NO_AREA; above = places.ReadArea(above).parent) {
      if (places.ReadArea(above).id == area.placeId) cells.insert(cell.id);
    }
  }
  for (const PlainFeature& feature : features) {
    if (feature.layer != ADMIN_CELL_LAYER || area.placeId != NO_PLACE) continue;
    const CPairArray& p = feature.points;
    // Three points in a row form one triangle. A cell hit by several triangles is still entered
    // once.
    for (int i = 0; i < p.Count(); i += 3) {
      if (TriangleMeetsRect({p[i], p[i + 1], p[i + 2]}, area.rect)) {
        cells.insert(*feature.cells.begin());
      }
    }
  }
  return cells;
}

bool LevelShows(int32_t level, int layer) {
  if (layer <= LAST_AREA_LAYER) return (level & EXPORT_LEVEL_POLYGONS) != 0;
  // Trunk roads show at any level; the lesser roads drop out once the trunk-only bit is set.
  return layer >= FIRST_TRUNK_ROAD_LAYER || (level & EXPORT_LEVEL_TRUNK_ONLY) == 0;
}

}  // namespace

std::vector<PlainFeature> ReadAllFeatures(CMapDatabase& map) {
  std::vector<PlainFeature> features;
  std::map<TileGroup, int32_t> counts;
  for (int layer = 0; layer < STANDARD_LAYER_COUNT; ++layer) {
    CFeatureTable table(StandardLayerKind(layer));
    map.GetLayerDirectory().OpenQuadLayer(layer).GetNodeStore().ForEachLeaf(
        [&](const QuadLeaf& leaf) {
          table.Open(map.GetStore(), leaf.table);
          for (int32_t index = 0; index < table.FeatureCount(); ++index) {
            features.push_back(ReadFeature(table, index, layer));
            // The counter belongs to the group, so numbering runs on across layers that share one.
            features.back().number = counts[GroupOfLayer(layer)]++;
          }
          return true;
        });
  }
  return features;
}

Selection::Selection(CMapDatabase& map, const std::vector<CExportArea>& areas) {
  const std::vector<PlainFeature> all = ReadAllFeatures(map);
  // Pairs are needed because two areas may show the same cell at different levels; the result is
  // the union of both.
  std::set<std::pair<int, int>> shown;  // cell and layer
  for (const CExportArea& area : areas) {
    for (const int cell : CellsOf(area, map.GetAdminSection().GetAreaTable(), all)) {
      cells.insert(cell);
      for (int layer = 0; layer < STANDARD_LAYER_COUNT; ++layer) {
        if (LevelShows(area.level, layer)) shown.insert({cell, layer});
      }
    }
  }
  std::set<int32_t> ids;
  for (const PlainFeature& feature : all) {
    const auto is_shown = [&](int cell) { return shown.contains({cell, feature.layer}); };
    // A road has a cell on either side and stays if one of them is shown.
    if (!std::ranges::any_of(feature.cells, is_shown)) continue;
    features.push_back(feature);
    if (feature.segment != 0) ids.insert(std::abs(feature.segment));
  }
  segments.assign(ids.begin(), ids.end());
}

int32_t Selection::NewSegment(int32_t id) const {
  const auto found = std::ranges::lower_bound(segments, std::abs(id));
  if (found == segments.end() || *found != std::abs(id)) return 0;
  // With segments {4, 9, 12}, id -9 is found at index 1 and becomes -2, while 5 gives 0. The sign
  // of the old id is kept.
  return static_cast<int32_t>(found - segments.begin() + 1) * (id < 0 ? -1 : 1);
}

}  // namespace tarnwick
