#pragma once

#include "export/cut/item_collector.h"
#include "mapdb/places/admin_area_section.h"

namespace tarnwick {

// Fills an empty place section with the cells and the areas above them, which keep their ids, and
// with the names of what is exported. Two phases of the progress; false when that says stop.
bool ExportIndexLists(const CAdminAreaSection& source, const CoveredCells& cells,
                      const WantedItems& wanted, CAdminAreaSection& target,
                      const ObjectRef<CStore>& scratch, CExportProgressSink& progress);

}  // namespace tarnwick
