// What the frame and its dialogs need to know of the object that the user has clicked on the map.
#pragma once

#include "dialogs/commands/map_commands.h"
#include "display/views/hover_info.h"
#include "foundation/locale/resource_list.h"
#include "mapdb/map_database.h"

namespace tarnwick {

// 16 x 16. The category counts for a POI only.
const ResourceBitmap* HoverIcon(HoverKind kind, int32_t category);

// The ids of the administrative areas that it lies in: two for a road along a border, none for a
// point without an object.
CIntArray HoverAreaIds(const CMapDatabase& map, const HoverInfo& hover);

// Centres on the object itself. For an administrative area it fits and highlights the area of
// record `chosen_area` instead, unless that is NO_AREA.
void CentreOnHoveredObject(const ViewFitContext& view, const HoverInfo& hover, int32_t chosen_area);

}  // namespace tarnwick
