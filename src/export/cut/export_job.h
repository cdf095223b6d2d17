#pragma once

#include <span>

#include "display/areas/export_area.h"
#include "export/cut/progress_sink.h"
#include "mapdb/map_database.h"

namespace tarnwick {

// Cutting a map. Nothing here knows a window; damaged data and file errors are fatal.

// How often the job starts a phase of its progress.
inline constexpr int EXPORT_JOB_PHASES = 11;

// Fills a newly created map with what the areas cover. The source is read through a database
// object of the job's own, so it may be drawn during any progress step. False when the progress
// says stop, which leaves the target unfinished.
bool RunExportJob(const CMapDatabase& source, std::span<const CExportArea> areas,
                  CMapDatabase& target, CExportProgressSink& progress);

// The cache and the pages of the cut map's store.
inline constexpr int32_t CUT_MAP_CACHE_BYTES = 20 * 1024 * 1024;
inline constexpr int32_t CUT_MAP_PAGE_BYTES = 8192;

// The same into a new paged store at `path`, which is the caller's to delete after a stop.
bool CutMapArea(const CMapDatabase& source, std::span<const CExportArea> areas, const String& path,
                CExportProgressSink& progress);

}  // namespace tarnwick
