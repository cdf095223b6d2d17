#include "export/cut/level_copier.h"

#include "export/cut/network_exporter.h"
#include "export/cut/tile_filter.h"

namespace tarnwick {

namespace {

static_assert(CIdTable::ABSENT == NO_PIECE, "a piece that is left out ends its chain");

// Copies one group of layers. A walk meets the leaves in the order of the tile directory, so
// features arrive in the order of their sorted table, whose positions are then their numbers.
class CLevelCopier {
 public:
  CLevelCopier(CMapDatabase& source, const WantedItems& wanted, TileGroup group,
               CMapDatabase& target)
      : source_(source),
        target_(target),
        group_(group),
        features_(wanted.groups[group].features),
        tiles_(wanted.groups[group].tiles),
        segments_(wanted.segments) {}

  bool Run(int first_layer, int last_layer, CExportProgressSink& progress) {
    progress.SetTotal(tiles_.Count());
    for (int layer = first_layer; layer <= last_layer && HasMoreTiles(); ++layer) {
      if (!CopyLevel(layer, progress)) return false;
    }
    CheckData(!HasMoreTiles() && next_feature_ == features_.Count());
    return true;
  }

 private:
  bool HasMoreTiles() const { return next_tile_ < tiles_.Count(); }

  bool CopyLevel(int layer, CExportProgressSink& progress) {
    const CQuadLayer& from = source_.GetLayerDirectory().OpenQuadLayer(layer);
    CQuadLayer& to = target_.GetLayerDirectory().OpenQuadLayer(layer);
    bool going = true;
    from.GetNodeStore().ForEachLeaf([&](const QuadLeaf& leaf) {
      const int32_t tile = leaves_met_++;
      if (tile != tiles_.Read(next_tile_)) return true;
      CopyTile(leaf, source_.GetTileDirectory().ReadRange(group_, tile), to);
      ++next_tile_;
      going = progress.Step();
      return going && HasMoreTiles();
    });
    return going;
  }

  // The next wanted features, as far as they lie in the tile, by their indexes in it.
  CIntArray TakeFeatures(const TileRange& range) {
    CIntArray indexes;
    while (next_feature_ < features_.Count() && range.Holds(features_.Read(next_feature_))) {
      indexes.Append(features_.Read(next_feature_++) - range.first);
    }
    return indexes;
  }

  void CopyTile(const QuadLeaf& leaf, const TileRange& range, CQuadLayer& layer) {
    CheckData(range.table == leaf.table);
    const CIntArray wanted = TakeFeatures(range);
    const int32_t node = layer.GetNodeStore().MakeNodeFor(leaf.cell);
    CFeatureTable from(layer.Kind());
    from.Open(source_.GetStore(), leaf.table);
    CFeatureTable to(layer.Kind());
    to.Create(target_.GetStore(), from.IsCompact(), from.GetGrid().GetTileGrid());
    if (wanted.Count() == range.count) {
      to.CopyFrom(from);
    } else {
      CopyFeatures(from, wanted, to);
    }
    layer.GetNodeStore().SetLeafAddress(node, to.Address());
    to.SetTag(target_.GetTileDirectory().AppendRange(group_, node, range.LayerInGroup(),
                                                     to.FeatureCount(), to.Address()));
    if (group_ != ROAD_TILES) return;
    RenumberSegments(to.GetAttributeTable().Records());
    for (const int32_t index : wanted) {
      const int32_t next = source_.GetTileDirectory().GetNextPiece(range.first + index);
      target_.GetTileDirectory().AppendPiece({to.Tag(), features_.LowerBound(next)});
    }
  }

  void RenumberSegments(CStoreArray& rows) const {
    for (int32_t row = 0; row < rows.Count(); ++row) {
      auto road = rows.Get<PolylineRecord>(row);
      road.segment = RenumberSegment(segments_, road.segment);
      rows.Set(row, road);
    }
  }

  CMapDatabase& source_;
  CMapDatabase& target_;
  TileGroup group_;
  const CIdTable& features_;
  const CIdTable& tiles_;
  const CIdTable& segments_;
  int32_t leaves_met_ = 0;  // in all layers of the group so far
  int32_t next_tile_ = 0;   // positions in the two tables
  int32_t next_feature_ = 0;
};

bool BuildFirstPieces(const CTileDirectory& source, const WantedItems& wanted,
                      CTileDirectory& target, CExportProgressSink& progress) {
  progress.SetTotal(wanted.segments.Count(), CExportProgressSink::COARSE);
  for (int32_t i = 0; i < wanted.segments.Count(); ++i) {
    const int32_t piece = source.GetFirstPiece(wanted.segments.Read(i) + 1);
    target.AppendFirstPiece(wanted.groups[ROAD_TILES].features.LowerBound(piece));
    if (!progress.Step()) return false;
  }
  return true;
}

}  // namespace

bool CopyLevels(CMapDatabase& source, const WantedItems& wanted, CMapDatabase& target,
                CExportProgressSink& progress) {
  const auto copy = [&](TileGroup group, int first_layer, int last_layer) {
    return CLevelCopier(source, wanted, group, target).Run(first_layer, last_layer, progress);
  };
  return copy(POINT_TILES, FIRST_POINT_LAYER, LAST_POINT_LAYER) &&
         copy(ROAD_TILES, FIRST_ROAD_LAYER, LAST_ROAD_LAYER) &&
         BuildFirstPieces(source.GetTileDirectory(), wanted, target.GetTileDirectory(), progress) &&
         copy(AREA_TILES, FIRST_AREA_LAYER, LAST_AREA_LAYER);
}

}  // namespace tarnwick
