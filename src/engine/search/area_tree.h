// Questions about the tree of administrative areas. Areas are named by their ids, which are in
// pre-order. A map cut for a handheld may name areas that it does not hold.
#pragma once

#include "foundation/containers/array.h"
#include "mapdb/places/admin_area_table.h"

namespace tarnwick {

// The areas from `id` to this one are those of its subtree.
int32_t LastDescendantId(const CAdminAreaTable& areas, int32_t id);

// Whether `id` is `outer_id` or lies below it.
bool IsAreaWithin(const CAdminAreaTable& areas, int32_t id, int32_t outer_id);

// The records of the area and of those above it, upward; the root is the area of id 0.
CIntArray AreaPath(const CAdminAreaTable& areas, int32_t id, bool with_root);
// Their names.
CStringArray AreaNames(const CAdminAreaTable& areas, int32_t id, bool with_root);

// The lowest area that holds both.
int32_t CommonArea(const CAdminAreaTable& areas, int32_t a, int32_t b);

}  // namespace tarnwick
