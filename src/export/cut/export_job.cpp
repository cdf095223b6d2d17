/*
 * Runs the phases that fill a cut map and stops at the first one that the progress refuses. The
 * covered cells determine the wanted items, and these steer the copying of levels, network and
 * index lists. The rasters come last, since they are drawn from the layers already copied into the
 * target. CutMapArea wraps the job in a new file, while RunExportJob takes a target that exists.
 */
#include "export/cut/export_job.h"

#include "export/cut/area_rasters.h"
#include "export/cut/export_scratch.h"
#include "export/cut/index_list_exporter.h"
#include "export/cut/level_copier.h"
#include "export/cut/network_exporter.h"
#include "foundation/store/store_file.h"

namespace tarnwick {

namespace {

// The cut map opens at a zoom that fits the export areas into this many pixels.
constexpr int64_t OPENING_VIEW_PIXELS = 400;

void ExportPhaseFinish(std::span<const CExportArea> areas, CMapDatabase& target) {
  if (areas.empty()) return;
  Rect all = EMPTY_BOUNDS;
  for (const CExportArea& area : areas) all = RectUnion(all, area.rect);
  // In 64 bits the sum of two coordinates cannot overflow.
  const auto middle = [](int64_t a, int64_t b) { return static_cast<int32_t>((a + b) >> 1); };
  target.SetDefaultCentre({middle(all.x0, all.x1), middle(all.y0, all.y1)});
  const int64_t size = std::max(int64_t{all.x1} - all.x0, int64_t{all.y1} - all.y0) + 1;
  // Each zoom step halves the size: 3200 gives 1600, 800 and 400, so zoom 3, unless MAX_ZOOM ends
  // the loop sooner.
  int zoom = 0;
  while (zoom < MAX_ZOOM && size >> zoom > OPENING_VIEW_PIXELS) ++zoom;
  target.SetDefaultZoom(zoom);
}

bool RunExportPhases(CMapDatabase& source, std::span<const CExportArea> areas, CMapDatabase& target,
                     CExportProgressSink& progress) {
  const std::optional<CoveredCells> cells = CollectCoveredCells(source, areas, progress);
  if (!cells) return false;
  // Declared before `wanted`, which uses its store, and so destroyed after it.
  const CExportScratch scratch;
  WantedItems wanted(source, scratch.Store());
  const bool copied = CollectCellItems(source, *cells, wanted, progress) &&
                      CopyLevels(source, wanted, target, progress) &&
                      ExportNetwork(source.GetRoadNetwork(), wanted.segments,
                                    target.GetRoadNetwork(), scratch.Store(), progress) &&
                      ExportIndexLists(source.GetAdminSection(), *cells, wanted,
                                       target.GetAdminSection(), scratch.Store(), progress) &&
                      ExportAreaRasters(target, progress);
  if (copied) ExportPhaseFinish(areas, target);
  return copied;
}

}  // namespace

bool RunExportJob(const CMapDatabase& source, std::span<const CExportArea> areas,
                  CMapDatabase& target, CExportProgressSink& progress) {
  CMapDatabase reader;
  // A second object on the same store and address: the phases change its open layer, not that of
  // `source`.
  reader.Open(source.GetStore(), source.Address());
  const bool finished = RunExportPhases(reader, areas, target, progress);
  reader.Close();
  return finished;
}

bool CutMapArea(const CMapDatabase& source, std::span<const CExportArea> areas, const String& path,
                CExportProgressSink& progress) {
  const ObjectRef<CStore> store = StoreCreateFile(path, CUT_MAP_CACHE_BYTES, CUT_MAP_PAGE_BYTES);
  CMapDatabase target;
  target.Create(store, source.GetProjectionParams(), /*compact=*/true);
  store->SetRoot(target.Address());
  const bool finished = RunExportJob(source, areas, target, progress);
  // Runs after a stop too, and the map is closed before the store that holds it.
  target.Close();
  StoreClose(store);
  return finished;
}

}  // namespace tarnwick
