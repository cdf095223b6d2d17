#pragma once

#include <set>
#include <string>
#include <vector>

#include "display/areas/export_area.h"
#include "foundation/store/store_file.h"
#include "mapdb/layers/feature_table.h"
#include "mapdb/map_database.h"
#include "mapdb/map_file.h"

namespace tarnwick {

// A map file, open to the end of the scope.
class OpenedMap {
 public:
  explicit OpenedMap(const String& path) : store_(OpenMapStore(path)) {
    map_->Open(store_, store_->GetRoot());
  }
  ~OpenedMap() {
    map_->Close();
    StoreClose(store_);
  }

  const ObjectRef<CMapDatabase>& Get() const { return map_; }
  CMapDatabase& operator*() const { return *map_; }
  CMapDatabase* operator->() const { return map_.Get(); }

 private:
  ObjectRef<CStore> store_;
  ObjectRef<CMapDatabase> map_ = MakeRef<CMapDatabase>();
};

// A feature read without any grid, in a form that is the same in every map that holds it.
struct PlainFeature {
  int layer = 0;
  int32_t number = 0;  // in its group
  std::set<int> cells;
  int32_t segment = 0;
  CPairArray points;
  std::string description;  // all but the number and the segment
};

// In the order of the layers and of their tiles.
std::vector<PlainFeature> ReadAllFeatures(CMapDatabase& map);

// What an export of the areas must keep, found by looking at every feature.
struct Selection {
  Selection(CMapDatabase& map, const std::vector<CExportArea>& areas);

  // Signed, and 0 for a segment that is left out.
  int32_t NewSegment(int32_t id) const;

  std::set<int> cells;
  std::vector<PlainFeature> features;
  std::vector<int32_t> segments;  // ascending
};

}  // namespace tarnwick
