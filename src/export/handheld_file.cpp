/*
 * Cuts the areas out of the map and, for a handheld, packs the cut into a container, which may
 * then go into a Palm database. Each stage hands the next one a file, and the last stage writes to
 * the replacement's work path. Only Commit puts the result at the target path, so a stage that
 * returns false ends the export before that.
 */
#include "export/handheld_file.h"

#include "export/cut/export_job.h"
#include "export/cut/temporary_file.h"
#include "export/export_progress_window.h"
#include "export/write_progress.h"
#include "foundation/core/path.h"
#include "foundation/io/file_replacement.h"
#include "foundation/store/container_file.h"
#include "foundation/store/store_file.h"
#include "handheld/palm_database.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {

namespace {

// Packing follows the phases of the cut.
constexpr int PHASE_COUNT = EXPORT_JOB_PHASES + 1;

bool Cut(const CMapDatabase& source, std::span<const CExportArea> areas, const String& path) {
  CExportProgressWindow window(PHASE_COUNT);
  return CutMapArea(source, areas, path, window);
}

bool Pack(const String& cut_path, const String& path, bool zlib_allowed) {
  const ObjectRef<CStore> store = StoreOpenFile(cut_path, CUT_MAP_CACHE_BYTES);
  CMapDatabase map;
  map.Open(store, store->GetRoot());
  // The single part of weight 1 fills the whole bar, and the title counts packing as the last
  // phase.
  CWriteProgress progress({1}, PhaseTitle(PHASE_COUNT, PHASE_COUNT));
  const bool written =
      WriteContainerFile(CONTAINER_BLOCKS, store, map.GetRoadNetwork().SegmentStream(), path,
                         CONTAINER_BLOCK_SIZE, zlib_allowed, &progress);
  // The result is held back until the map and then its store are closed, so a write that was
  // broken off closes them too.
  map.Close();
  StoreClose(store);
  return written;
}

// A Palm database is named after the file that `path` is going to be.
bool WriteHandheldFile(const String& cut_path, const String& path, HandheldExportKind kind,
                       const String& final_path) {
  if (kind != EXPORT_PALM_MEMORY) return Pack(cut_path, path, kind == EXPORT_POCKET_PC);
  const TemporaryFile container;
  if (!Pack(cut_path, container.Path(), /*zlib_allowed=*/false)) return false;
  // For a final path that ends in "area.pdb" the inner name is "area.fdp". `path` cannot supply
  // it, since it is only the work path here.
  WritePdbFile(container.Path(), path, PathStripExtension(PathFileName(final_path)) + ".fdp",
               PALM_DATA_TYPE, PALM_CREATOR);
  return true;
}

}  // namespace

ExportResult ExportMapFile(const CMapDatabase& source, std::span<const CExportArea> areas,
                           const String& path, HandheldExportKind kind) {
  const bool for_handheld = kind >= EXPORT_POCKET_PC && kind <= EXPORT_PALM_MEMORY;
  // The enumerators leave a gap, so a kind such as 1 passes the range test's lower end no more
  // than 5 its upper one. Both are refused before any file is prepared.
  if (!for_handheld && kind != EXPORT_PAGED_STORE) return ExportResult::FAILED;
  FileReplacement file(path);
  if (!file.IsReady()) return ExportResult::FAILED;

  bool finished = false;
  if (for_handheld) {
    const TemporaryFile cut;
    finished = Cut(source, areas, cut.Path()) &&
               WriteHandheldFile(cut.Path(), file.WorkPath(), kind, path);
  } else {
    finished = Cut(source, areas, file.WorkPath());
  }
  if (!finished) return ExportResult::CANCELLED;
  return file.Commit() ? ExportResult::WRITTEN : ExportResult::FAILED;
}

}  // namespace tarnwick
