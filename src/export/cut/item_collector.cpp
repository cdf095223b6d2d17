#include "export/cut/item_collector.h"

#include "mapdb/layers/feature_table.h"
#include "mapdb/layers/visitors.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/places/tile_groups.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {

namespace {

// Features may lie this many map units outside the rectangle of their cell.
constexpr int32_t CELL_MARGIN = 10;

class CItemCollector {
 public:
  CItemCollector(CMapDatabase& source, WantedItems& wanted) : source_(source), wanted_(wanted) {}

  void Collect(const CoveredCell& cell) {
    const CAdminAreaTable& places = source_.GetAdminSection().GetAreaTable();
    const int32_t index = places.FindById(cell.id);
    if (index == NO_AREA) return;
    cell_id_ = cell.id;
    box_ = places.ReadArea(index).bounds;
    WalkLayers<CPointTable>(FIRST_POINT_LAYER, LAST_POINT_LAYER);
    WalkLayers<CPolylineTable>(cell.IsTrunkOnly() ? FIRST_TRUNK_ROAD_LAYER : FIRST_ROAD_LAYER,
                               LAST_ROAD_LAYER);
    if (cell.HasPolygons()) WalkLayers<CAreaTable>(FIRST_AREA_LAYER, LAST_AREA_LAYER);
  }

 private:
  template <typename Table>
  void WalkLayers(int first, int last) {
    Table table;
    for (int layer = first; layer <= last; ++layer) {
      const CQuadNodeStore& nodes = source_.GetLayerDirectory().OpenQuadLayer(layer).GetNodeStore();
      const Rect box = RectIntersection(box_, nodes.RootCell().Bounds());
      if (box.IsEmpty()) continue;
      nodes.ForEachLeaf(box, [&](const QuadLeaf& leaf) {
        table.Open(source_.GetStore(), leaf.table);
        SelectInTile(table, GroupOfLayer(layer), box.Grown(CELL_MARGIN));
        return true;
      });
    }
  }

  template <typename Table>
  void SelectInTile(const Table& table, TileGroup group, const Rect& box) {
    const TileRange range = source_.GetTileDirectory().ReadRange(group, table.Tag());
    CheckData(range.count == table.FeatureCount());
    WantedItems::Group& wanted = wanted_.groups[group];
    ForEachRecord(table.GetGrid(), box, [&](int record) {
      const int32_t feature = table.FeatureOf(record);
      if (!Select(table.ReadRecord(feature))) return;
      wanted.features.AddUnique(range.first + feature);
      wanted.tiles.AddUnique(table.Tag());
    });
  }

  bool Select(const PointRecord& point) const { return point.AreaId() == cell_id_; }
  bool Select(const AreaRecord& area) const { return area.AreaId() == cell_id_; }
  bool Select(const PolylineRecord& road) {
    if (road.LeftAreaId() != cell_id_ && road.RightAreaId() != cell_id_) return false;
    if (road.segment != 0) wanted_.segments.AddUnique(CRoadNetwork::IndexOf(road.segment));
    return true;
  }

  CMapDatabase& source_;
  WantedItems& wanted_;
  int cell_id_ = NO_AREA_ID;
  Rect box_;
};

bool SortTables(WantedItems& wanted, CExportProgressSink& progress) {
  CVector<CIdTable*> tables = {&wanted.segments};
  for (WantedItems::Group& group : wanted.groups) {
    tables.Append(&group.features);
    tables.Append(&group.tiles);
  }
  int64_t cost = 0;
  for (const CIdTable* table : tables) cost += table->SortCost();
  progress.SetTotal(cost);
  return std::ranges::all_of(tables, [&](CIdTable* table) { return table->Sort(progress); });
}

}  // namespace

WantedItems::WantedItems(const CMapDatabase& source, const ObjectRef<CStore>& scratch)
    : groups{{source.GetTileDirectory(), POINT_TILES, scratch},
             {source.GetTileDirectory(), ROAD_TILES, scratch},
             {source.GetTileDirectory(), AREA_TILES, scratch}},
      segments(source.GetRoadNetwork().SegmentArrayCount(), scratch) {}

bool CollectCellItems(CMapDatabase& source, const CoveredCells& cells, WantedItems& wanted,
                      CExportProgressSink& progress) {
  CItemCollector collector(source, wanted);
  progress.SetTotal(cells.Count());
  for (const CoveredCell& cell : cells) {
    collector.Collect(cell);
    if (!progress.Step()) return false;
  }
  return SortTables(wanted, progress);
}

}  // namespace tarnwick
