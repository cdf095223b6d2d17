#pragma once

#include "export/cut/item_collector.h"

namespace tarnwick {

// Copies the wanted features into the empty layers of the target, each tile to the place that it
// has in the source, and numbers them in the target's tile directory. Four phases of the progress:
// points, roads, the roads' first pieces and areas. False when that says stop.
bool CopyLevels(CMapDatabase& source, const WantedItems& wanted, CMapDatabase& target,
                CExportProgressSink& progress);

}  // namespace tarnwick
