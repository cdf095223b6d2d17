// The rectangles of the map that the user wants on a handheld.
#pragma once

#include "foundation/containers/listener_set.h"

namespace tarnwick {

// The bits of an export level.
inline constexpr int32_t EXPORT_LEVEL_POLYGONS = 0x1;
inline constexpr int32_t EXPORT_LEVEL_TRUNK_ONLY = 0x2;

inline constexpr int32_t NO_PLACE = -1;

struct CExportArea {
  Rect rect;                   // in map units
  int32_t placeId = NO_PLACE;  // the administrative area that it was chosen for
  int32_t level = EXPORT_LEVEL_POLYGONS;
};

// What the list broadcasts.
inline constexpr int EXPORT_AREAS_CLEARED = 1001;
inline constexpr int EXPORT_AREA_ADDED = 1002;
inline constexpr int EXPORT_AREA_LEVEL_CHANGED = 1003;  // the data is the index
inline constexpr int EXPORT_AREA_CURRENT_CHANGED = 1004;
inline constexpr int EXPORT_AREA_UPDATED = 1005;  // the data is the index

// Areas are added one by one and removed only all at once.
class CExportAreaList : public CListenerSet {
 public:
  int Count() const { return areas_.Count(); }
  const CExportArea& GetArea(int index) const { return areas_[index]; }
  const CVector<CExportArea>& GetAreas() const { return areas_; }
  // The selected area, or -1.
  int GetCurrent() const { return current_; }

  // Both leave no area selected.
  void Add(const Rect& rect, int32_t place_id);
  void Clear();
  using CListenerSet::Add;

  // Notifies even when the index is the same.
  void SetCurrent(int index);
  void SetLevel(int index, int32_t level);
  void Update(int index, const Rect& rect, int32_t place_id);

 private:
  CVector<CExportArea> areas_;
  int current_ = -1;
};

}  // namespace tarnwick
