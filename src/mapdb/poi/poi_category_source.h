#pragma once

#include <cstdint>

#include "foundation/locale/resource_list.h"
#include "mapdb/poi/poi_store.h"

namespace tarnwick {

// What views and searches read of the POI categories. Category ids come from files too, so one that
// does not exist is no error: it is invisible, has no name and has the default icon.
class CPoiCategorySource {
 public:
  // Never null. Valid until the categories change.
  virtual const ResourceBitmap* GetIcon(int32_t category) const = 0;
  virtual String GetName(int32_t category) const = 0;
  virtual bool IsVisible(int32_t category) const = 0;
  // Null when the user's POI file could not be opened.
  virtual ObjectRef<CPoiStore> GetStore() const = 0;

 protected:
  ~CPoiCategorySource() = default;
};

}  // namespace tarnwick
