#include "export/cut/index_list_exporter.h"

#include "foundation/containers/bit_set.h"

namespace tarnwick {

namespace {

TileGroup GroupOfKind(int kind) {
  if (kind <= SEARCH_KIND_WATER) return AREA_TILES;
  return kind <= SEARCH_KIND_ROAD_NUMBER ? ROAD_TILES : POINT_TILES;
}

// The records of the cells and of all areas above them. The root always stays.
BitSet MarkAncestors(const CAdminAreaTable& areas, const CoveredCells& cells) {
  BitSet marked(areas.Count());
  if (areas.Count() > 0) marked.Set(0);
  for (const CoveredCell& cell : cells) {
    int32_t index = areas.FindById(cell.id);
    while (index != NO_AREA && !marked.TestAndSet(index)) index = areas.ReadArea(index).parent;
  }
  return marked;
}

// Parents come before their children, so one pass in the order of the records copies the tree.
void ExportAdminTree(const CAdminAreaTable& source, const CoveredCells& cells,
                     CAdminAreaTable& target) {
  const BitSet marked = MarkAncestors(source, cells);
  CIntArray copies(source.Count());
  for (int32_t index = 0; index < source.Count(); ++index) {
    if (!marked.Test(index)) continue;
    const AdminArea area = source.ReadArea(index);
    const int32_t parent = area.parent == NO_AREA ? NO_AREA : copies[area.parent];
    copies[index] = target.AddArea(source.GetName(index), parent, area.id);
    CheckData(copies[index] != NO_AREA);
    target.SetBounds(copies[index], area.bounds);
  }
}

class CIndexListExporter {
 public:
  CIndexListExporter(const CAdminAreaSection& source, const WantedItems& wanted,
                     CAdminAreaSection& target, const ObjectRef<CStore>& scratch)
      : source_(source),
        wanted_(wanted),
        target_(target),
        names_(source.GetNamePool().Count(), scratch) {}

  // The records still hold the source's name numbers afterwards.
  bool ExportIndexRecords(const CoveredCells& cells, CExportProgressSink& progress) {
    const CAdminAreaTable& kept = target_.GetAreaTable();
    // Without a cell the root only holds the place of the tree, and is not searched for.
    const int32_t area_count = cells.IsEmpty() ? 0 : kept.Count();
    progress.SetTotal(area_count + int64_t{SEARCH_KIND_COUNT - 1} * cells.Count());
    for (int32_t index = 0; index < area_count; ++index) {
      CopyIndexRecords(kept.ReadArea(index).id, SEARCH_KIND_AREA);
      if (!progress.Step()) return false;
    }
    for (int kind = SEARCH_KIND_AREA + 1; kind < SEARCH_KIND_COUNT; ++kind) {
      for (const CoveredCell& cell : cells) {
        if (GroupOfKind(kind) != AREA_TILES || cell.HasPolygons()) CopyIndexRecords(cell.id, kind);
        if (!progress.Step()) return false;
      }
    }
    return true;
  }

  bool ExportIndexNames(CExportProgressSink& progress) {
    progress.SetTotal(names_.SortCost() + names_.Count() + target_.IndexRecordCount(),
                      CExportProgressSink::COARSE);
    if (!names_.Sort(progress)) return false;
    for (int32_t i = 0; i < names_.Count(); ++i) {
      CheckData(target_.GetNamePool().Add(source_.GetNamePool().Get(names_.Read(i))) == i);
      if (!progress.Step()) return false;
    }
    for (int32_t object = 0; object < target_.IndexRecordCount(); ++object) {
      NameIndexRecord record = target_.ReadIndexRecord(object);
      record.name = names_.LowerBound(record.name);
      target_.WriteIndexRecord(object, record);
      if (!progress.Step()) return false;
    }
    return true;
  }

 private:
  void CopyIndexRecords(uint16_t area_id, int kind) {
    const CIdTable& numbers = wanted_.groups[GroupOfKind(kind)].features;
    for (int32_t object = source_.LowerBound(kind, area_id); object < source_.IndexRecordCount();
         ++object) {
      const NameIndexRecord record = source_.ReadIndexRecord(object);
      if (record.kind != kind || record.area_id != area_id) break;
      CIntArray features;
      for (const int32_t feature : source_.ReadFeatures(object)) {
        if (numbers.Contains(feature)) features.Append(numbers.LowerBound(feature));
      }
      // An administrative area is found by its rectangle, and needs no features.
      if (features.IsEmpty() && kind != SEARCH_KIND_AREA) continue;
      target_.AppendIndexRecord(record, features.Span());
      names_.AddUnique(record.name);
    }
  }

  const CAdminAreaSection& source_;
  const WantedItems& wanted_;
  CAdminAreaSection& target_;
  CIdTable names_;
};

}  // namespace

bool ExportIndexLists(const CAdminAreaSection& source, const CoveredCells& cells,
                      const WantedItems& wanted, CAdminAreaSection& target,
                      const ObjectRef<CStore>& scratch, CExportProgressSink& progress) {
  ExportAdminTree(source.GetAreaTable(), cells, target.GetAreaTable());
  CIndexListExporter exporter(source, wanted, target, scratch);
  return exporter.ExportIndexRecords(cells, progress) && exporter.ExportIndexNames(progress);
}

}  // namespace tarnwick
