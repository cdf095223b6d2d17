#pragma once

#include "export/cut/cell_collector.h"
#include "export/cut/id_table.h"
#include "mapdb/places/tile_directory.h"

namespace tarnwick {

// What an export keeps, in the numbering of the source.
struct WantedItems {
  struct Group {
    Group(const CTileDirectory& directory, TileGroup group, const ObjectRef<CStore>& scratch)
        : features(directory.GetLimit(group), scratch),
          tiles(directory.RangeCount(group), scratch) {}

    CIdTable features;
    CIdTable tiles;  // indexes of ranges
  };

  // Empty tables.
  WantedItems(const CMapDatabase& source, const ObjectRef<CStore>& scratch);

  Group groups[TILE_GROUP_COUNT];
  CIdTable segments;  // ids less 1
};

// Finds the features that name one of the cells, with their tiles and road segments, and sorts the
// tables. Two phases of the progress; false when that says stop. It changes the map's open layer.
bool CollectCellItems(CMapDatabase& source, const CoveredCells& cells, WantedItems& wanted,
                      CExportProgressSink& progress);

}  // namespace tarnwick
