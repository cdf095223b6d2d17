/*
 * Keeps the user's categories in a table and the POIs in a tree, both reached through a header
 * that holds their addresses. Category ids are turned into table indexes here by the complement,
 * while the records in the tree keep the ids themselves. A change to the table's numbering
 * therefore has to be carried into the tree, as DeleteCategory does.
 */
#include "mapdb/poi/poi_store.h"

#include "mapdb/poi/poi_file_use.h"

namespace tarnwick {

void CPoiStore::Create(const ObjectRef<CStore>& store) {
  const PoiFileWork work;
  header_.Create(store);
  categories_.Create(store);
  tree_.Create(store);
  *header_ = {categories_.Address(), tree_.Address()};
  // Saved last, because the addresses exist only once both parts are created.
  header_.Save();
}

void CPoiStore::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  const PoiFileWork work;
  header_.Open(store, address);
  categories_.Open(store, header_->categories);
  tree_.Open(store, header_->tree);
}

void CPoiStore::Close() {
  const PoiFileWork work;
  categories_.Close();
  tree_.Close();
  header_.Close();
}

void CPoiStore::CheckWhole() const {
  const PoiFileWork work;
  categories_.CheckWhole();
  tree_.CheckWhole();
  // Comes after the check of the tree, on which the walk relies. With three categories of the
  // user's, ids from -3 to 17 pass.
  tree_.ForEachInRect(POI_WORLD, [&](int32_t poi) {
    const int32_t category = tree_.ReadRecord(poi).category;
    CheckData(category < BUILT_IN_CATEGORY_COUNT && category >= -CategoryCount());
  });
}

bool CPoiStore::DeleteCategory(int32_t category, CProgressCounter* progress) {
  const PoiFileWork work;
  const auto belongs = [&](int32_t poi) { return tree_.ReadRecord(poi).category == category; };
  if (!tree_.RemoveInRect(POI_WORLD, belongs, progress)) return false;
  if (!IsUserCategory(category)) return true;

  // Renumbering cannot be cancelled: done by half, it would leave POIs in the wrong category.
  categories_.Delete(~category);
  // Deleting -2 moves index 2 down to 1, so POIs of -3 become -2 while those of -1 stay.
  // SetCategory leaves the nodes alone, so it may run inside the walk.
  tree_.ForEachInRect(POI_WORLD, [&](int32_t poi) {
    const int32_t own = tree_.ReadRecord(poi).category;
    if (own < category) tree_.SetCategory(poi, own + 1);
  });
  return true;
}

int32_t CPoiStore::CategoryCount() const {
  const PoiFileWork work;
  return categories_.Count();
}

int32_t CPoiStore::AddCategory(const CByteArray& icon, const String& name) {
  const PoiFileWork work;
  return ~categories_.Append(icon, name);
}

CByteArray CPoiStore::GetCategoryIcon(int32_t category) const {
  const PoiFileWork work;
  // A built-in id such as 5 would give the index -6, so the id has to be negative.
  return categories_.GetIcon(~category);
}

String CPoiStore::GetCategoryName(int32_t category) const {
  const PoiFileWork work;
  return categories_.GetName(~category);
}

bool CPoiStore::IsCategoryVisible(int32_t category) const {
  const PoiFileWork work;
  return categories_.IsVisible(~category);
}

void CPoiStore::SetCategoryIcon(int32_t category, const CByteArray& icon) {
  const PoiFileWork work;
  categories_.SetIcon(~category, icon);
}

void CPoiStore::SetCategoryName(int32_t category, const String& name) {
  const PoiFileWork work;
  categories_.SetName(~category, name);
}

void CPoiStore::SetCategoryVisible(int32_t category, bool visible) {
  const PoiFileWork work;
  categories_.SetVisible(~category, visible);
}

}  // namespace tarnwick
