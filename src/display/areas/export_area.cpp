/*
 * Stores each change to the list before broadcasting it, so a listener that reads the list back
 * finds the new state.
 */
#include "display/areas/export_area.h"

namespace tarnwick {

void CExportAreaList::Add(const Rect& rect, int32_t place_id) {
  areas_.Append({rect, place_id});
  current_ = -1;
  Broadcast(EXPORT_AREA_ADDED);
}

void CExportAreaList::Clear() {
  if (areas_.IsEmpty()) return;
  areas_.Clear();
  current_ = -1;
  Broadcast(EXPORT_AREAS_CLEARED);
}

void CExportAreaList::SetCurrent(int index) {
  current_ = index;
  Broadcast(EXPORT_AREA_CURRENT_CHANGED);
}

void CExportAreaList::SetLevel(int index, int32_t level) {
  // The exchange returns the old level, so setting the same one again notifies nobody.
  if (std::exchange(areas_[index].level, level) != level)
    Broadcast(EXPORT_AREA_LEVEL_CHANGED, index);
}

void CExportAreaList::Update(int index, const Rect& rect, int32_t place_id) {
  areas_[index].rect = rect;
  areas_[index].placeId = place_id;
  Broadcast(EXPORT_AREA_UPDATED, index);
}

}  // namespace tarnwick
