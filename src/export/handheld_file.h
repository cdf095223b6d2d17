#pragma once

#include <span>

#include "display/areas/export_area.h"
#include "mapdb/map_database.h"

namespace tarnwick {

enum HandheldExportKind : int32_t {
  EXPORT_PAGED_STORE = 0,  // the cut map as it is, which no handheld reads
  EXPORT_POCKET_PC = 2,    // a packed map
  EXPORT_PALM_CARD = 3,    // the same without zlib, which a Palm lacks
  EXPORT_PALM_MEMORY = 4,  // that inside a Palm database
};

enum class ExportResult {
  WRITTEN,
  CANCELLED,
  FAILED,  // the kind is unknown, or no file can be put at the path
};

// Writes what the areas cover of the map to `path`, showing its progress on the desktop. Unless the
// result is WRITTEN, a file at the path stays as it was. The path must not be the source's own.
ExportResult ExportMapFile(const CMapDatabase& source, std::span<const CExportArea> areas,
                           const String& path, HandheldExportKind kind);

}  // namespace tarnwick
