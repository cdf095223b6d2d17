#include "mapdb/poi/poi_store.h"

namespace tarnwick {

void CPoiStore::Create(const ObjectRef<CStore>& store) {
  header_.Create(store);
  categories_.Create(store);
  tree_.Create(store);
  *header_ = {categories_.Address(), tree_.Address()};
  header_.Save();
}

void CPoiStore::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  categories_.Open(store, header_->categories);
  tree_.Open(store, header_->tree);
}

void CPoiStore::Close() {
  categories_.Close();
  tree_.Close();
  header_.Close();
}

void CPoiStore::CheckWhole() const {
  categories_.CheckWhole();
  tree_.CheckWhole();
  tree_.ForEachInRect(POI_WORLD, [&](int32_t poi) {
    const int32_t category = tree_.ReadRecord(poi).category;
    CheckData(category < BUILT_IN_CATEGORY_COUNT && category >= -CategoryCount());
  });
}

bool CPoiStore::DeleteCategory(int32_t category, CProgressCounter* progress) {
  const auto belongs = [&](int32_t poi) { return tree_.ReadRecord(poi).category == category; };
  if (!tree_.RemoveInRect(POI_WORLD, belongs, progress)) return false;
  if (!IsUserCategory(category)) return true;

  // Renumbering cannot be cancelled: done by half, it would leave POIs in the wrong category.
  categories_.Delete(~category);
  tree_.ForEachInRect(POI_WORLD, [&](int32_t poi) {
    const int32_t own = tree_.ReadRecord(poi).category;
    if (own < category) tree_.SetCategory(poi, own + 1);
  });
  return true;
}

}  // namespace tarnwick
