#pragma once

#include "export/cut/id_table.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {

// `segments` holds the ids, less 1, of the segments that are kept, sorted.

// The signed id in the target; 0 for 0 and for a segment that is left out.
int32_t RenumberSegment(const CIdTable& segments, int32_t id);

// Fills an empty network with those segments, joined as in the source, and with the aliases, turn
// lists and annotations that still apply. One phase of the progress; false when that says stop.
bool ExportNetwork(const CRoadNetwork& source, const CIdTable& segments, CRoadNetwork& target,
                   const ObjectRef<CStore>& scratch, CExportProgressSink& progress);

}  // namespace tarnwick
