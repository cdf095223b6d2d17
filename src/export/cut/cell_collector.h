#pragma once

#include <optional>
#include <span>

#include "display/areas/export_area.h"
#include "export/cut/progress_sink.h"
#include "mapdb/map_database.h"

namespace tarnwick {

// A map is cut cell by cell, a cell being an administrative area without children. An export area
// takes every cell that it touches, whole.

struct CoveredCell {
  bool HasPolygons() const { return (flags & EXPORT_LEVEL_POLYGONS) != 0; }
  bool IsTrunkOnly() const { return (flags & EXPORT_LEVEL_TRUNK_ONLY) != 0; }

  uint16_t id = 0;
  int32_t flags = 0;
};

// Ascending by id.
using CoveredCells = CVector<CoveredCell>;

// The most complete export that either level asks for.
constexpr int32_t MergeCellFlags(int32_t a, int32_t b) {
  return ((a | b) & EXPORT_LEVEL_POLYGONS) | (a & b & EXPORT_LEVEL_TRUNK_ONLY);
}

// One phase of the progress; nothing when that says stop. It changes the map's open layer.
std::optional<CoveredCells> CollectCoveredCells(CMapDatabase& source,
                                                std::span<const CExportArea> areas,
                                                CExportProgressSink& progress);

}  // namespace tarnwick
