/*
 * Finds the cells that the export areas cover and merges the levels asked for each. An area with a
 * place takes the childless descendants of that place; one without takes the cells whose triangles
 * meet its rectangle. Both ways end in Cover, which keeps one entry per cell id. The steps are
 * counted for all areas before the first is added, because the progress needs its total first.
 */
#include "export/cut/cell_collector.h"

#include "mapdb/layers/feature_table.h"
#include "mapdb/layers/visitors.h"
#include "mapdb/places/admin_area_section.h"

namespace tarnwick {

namespace {

class CCellCollector {
 public:
  CCellCollector(CMapDatabase& source, CExportProgressSink& progress)
      : places_(source.GetAdminSection().GetAreaTable()),
        tiles_(source.GetLayerDirectory().OpenQuadLayer(ADMIN_CELL_LAYER).GetNodeStore()),
        progress_(progress) {}

  // Must agree with the calls of Step: one for a place, one for each leaf that the rectangle
  // meets.
  int64_t CountSteps(const CExportArea& area) const {
    if (area.placeId != NO_PLACE) return 1;
    int64_t leaves = 0;
    tiles_.ForEachLeaf(area.rect, [&](const QuadLeaf&) { return ++leaves > 0; });
    return leaves;
  }

  bool Add(const CExportArea& area) {
    return area.placeId == NO_PLACE ? AddCellsUnder(area) : AddCellsOfPlace(area);
  }

  CoveredCells Cells() const {
    CoveredCells cells;
    // Walking the ids upwards gives the ascending order that CoveredCells promises.
    for (int id = 0; id < flags_.Count(); ++id) {
      if (flags_[id]) cells.Append({static_cast<uint16_t>(id), *flags_[id]});
    }
    return cells;
  }

 private:
  bool AddCellsUnder(const CExportArea& area) {
    CAreaTable table;
    return tiles_.ForEachLeaf(area.rect, [&](const QuadLeaf& leaf) {
      table.Open(tiles_.GetStore(), leaf.table);
      ForEachRecord(table.GetGrid(), area.rect, [&](int record) {
        if (!TriangleMeetsRect(table.ReadTriangle(record), area.rect)) return;
        const int id = table.ReadRecord(table.FeatureOf(record)).AreaId();
        // Several triangles of a cell may meet the rectangle; covering it again with the same
        // level changes nothing.
        if (id != NO_AREA_ID) Cover(id, area.level);
      });
      return progress_.Step();
    });
  }

  // Walks the tree with a stack of its own. An unknown place covers nothing but still makes its
  // step.
  bool AddCellsOfPlace(const CExportArea& area) {
    CIntArray pending;
    const int32_t top = places_.FindById(area.placeId);
    if (top != NO_AREA) pending.Append(top);
    while (!pending.IsEmpty()) {
      const int32_t index = pending.TakeLast();
      const AdminArea place = places_.ReadArea(index);
      // The siblings of the top place lie outside the area, so only those further down are
      // followed.
      if (index != top && place.next_sibling != NO_AREA) pending.Append(place.next_sibling);
      if (place.first_child == NO_AREA) {
        Cover(place.id, area.level);
      } else {
        pending.Append(place.first_child);
      }
    }
    return progress_.Step();
  }

  void Cover(int id, int32_t level) {
    if (id >= flags_.Count()) flags_.Resize(id + 1);
    // A new cell merges the level with itself, which leaves just the two flags. If one area asks
    // for polygons and another for trunk roads only, the cell gets polygons and loses the trunk
    // limit.
    flags_[id] = MergeCellFlags(level, flags_[id].value_or(level));
  }

  const CAdminAreaTable& places_;
  const CQuadNodeStore& tiles_;
  CExportProgressSink& progress_;
  CVector<std::optional<int32_t>> flags_;  // by cell id
};

}  // namespace

std::optional<CoveredCells> CollectCoveredCells(CMapDatabase& source,
                                                std::span<const CExportArea> areas,
                                                CExportProgressSink& progress) {
  CCellCollector collector(source, progress);
  int64_t total = 0;
  for (const CExportArea& area : areas) total += collector.CountSteps(area);
  progress.SetTotal(total);
  for (const CExportArea& area : areas) {
    if (!collector.Add(area)) return std::nullopt;
  }
  return collector.Cells();
}

}  // namespace tarnwick
