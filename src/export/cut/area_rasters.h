#pragma once

#include "export/cut/progress_sink.h"
#include "mapdb/map_database.h"

namespace tarnwick {

// Adds the raster side layers to a map that has only its standard layers, by drawing the area
// layers and the two largest road layers at several small scales. One phase of the progress; false
// when that says stop.
bool ExportAreaRasters(CMapDatabase& map, CExportProgressSink& progress);

}  // namespace tarnwick
