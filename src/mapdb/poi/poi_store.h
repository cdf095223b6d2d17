#pragma once

#include <cstdint>

#include "mapdb/poi/poi_category_table.h"
#include "mapdb/poi/poi_tree.h"

namespace tarnwick {

// Category ids 0 to 17 are built in. The user's own are -1, -2, ...: the complement of their index.
inline constexpr int32_t BUILT_IN_CATEGORY_COUNT = 18;
constexpr bool IsUserCategory(int32_t category) { return category < 0; }
constexpr bool IsBuiltInCategory(int32_t category) {
  return category >= 0 && category < BUILT_IN_CATEGORY_COUNT;
}

// The user's POIs and categories. Only CPoiCategoryModel changes them, so that views are told. Each
// operation counts as work on the POI file (poi_file_use.h).
class CPoiStore : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store);
  void Open(const ObjectRef<CStore>& store, StoreAddress address);
  void Close();
  StoreAddress Address() const { return header_.Address(); }

  // These know the user's categories only.
  int32_t CategoryCount() const;
  int32_t AddCategory(const CByteArray& icon, const String& name);
  CByteArray GetCategoryIcon(int32_t category) const;
  String GetCategoryName(int32_t category) const;
  bool IsCategoryVisible(int32_t category) const;
  void SetCategoryIcon(int32_t category, const CByteArray& icon);
  void SetCategoryName(int32_t category, const String& name);
  void SetCategoryVisible(int32_t category, bool visible);

  // Deletes the POIs of any category, taking one step of `progress` (or null) for each POI of the
  // store. A category of the user's goes too, and the ids of the later ones rise by one. When
  // stopped it returns false; some of the POIs may be gone, and nothing else has changed.
  bool DeleteCategory(int32_t category, CProgressCounter* progress);

  bool AddPoi(const Poi& poi) { return tree_.Insert(poi); }
  bool DeletePoi(Point position) { return tree_.Delete(position); }
  Poi GetPoi(int32_t id) const { return tree_.GetPoi(id); }
  bool HoldsPoi(int32_t id) const { return tree_.Holds(id); }
  int32_t PoiCount() const { return tree_.Count(); }
  const CPoiTree& GetTree() const { return tree_; }

  // Reads the whole store and raises FATAL_DATA_CORRUPT where it does not hold what every change
  // leaves, as when a page of the file was lost: see the CheckWhole of the table and the tree. Each
  // POI is also of a category that exists.
  void CheckWhole() const;

 private:
  struct Header {
    auto Fields() { return std::tie(categories, tree); }

    StoreAddress categories;
    StoreAddress tree;
  };

  StoredHeader<Header> header_;
  CPoiCategoryTable categories_;
  CPoiTree tree_;
};

}  // namespace tarnwick
