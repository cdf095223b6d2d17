/*
 * Turns area ids into record indexes and walks the links of the tree, down by last_child or up by
 * parent. The walks end at NO_AREA, so an id that the map lacks gives an empty walk. CommonArea
 * also relies on a parent's record coming before those of its descendants.
 */
#include "engine/search/area_tree.h"

#include <utility>

namespace tarnwick {

// An id that the map lacks, or that of an area without children, comes back unchanged.
int32_t LastDescendantId(const CAdminAreaTable& areas, int32_t id) {
  for (int32_t index = areas.FindById(id); index != NO_AREA;) {
    const AdminArea area = areas.ReadArea(index);
    id = area.id;
    index = area.last_child;
  }
  return id;
}

bool IsAreaWithin(const CAdminAreaTable& areas, int32_t id, int32_t outer_id) {
  const int32_t outer = areas.FindById(outer_id);
  for (int32_t index = areas.FindById(id); index != NO_AREA; index = areas.ReadArea(index).parent) {
    // If the map lacks the outer area, this never holds, as the loop ends before index can be
    // NO_AREA.
    if (index == outer) return true;
  }
  return false;
}

CIntArray AreaPath(const CAdminAreaTable& areas, int32_t id, bool with_root) {
  CIntArray records;
  for (int32_t index = areas.FindById(id); index != NO_AREA;) {
    const AdminArea area = areas.ReadArea(index);
    if (area.id == 0 && !with_root) break;
    records.Append(index);
    index = area.parent;
  }
  return records;
}

CStringArray AreaNames(const CAdminAreaTable& areas, int32_t id, bool with_root) {
  CStringArray names;
  for (const int32_t record : AreaPath(areas, id, with_root)) names.Append(areas.GetName(record));
  return names;
}

int32_t CommonArea(const CAdminAreaTable& areas, int32_t a, int32_t b) {
  int32_t earlier = areas.FindById(a);
  int32_t later = areas.FindById(b);
  // An area that the map lacks does not count: the other id is the answer, and b if both are
  // lacking.
  if (earlier == NO_AREA) return b;
  if (later == NO_AREA) return a;
  if (earlier > later) std::swap(earlier, later);
  // In pre-order, the first ancestor that does not come after the earlier area holds it too.
  while (later > earlier) later = areas.ReadArea(later).parent;
  return later == NO_AREA ? NO_AREA : areas.ReadArea(later).id;
}

}  // namespace tarnwick
