#pragma once

#include <cstdint>

#include "foundation/containers/listener_set.h"
#include "foundation/containers/sorted_collection.h"
#include "mapdb/poi/poi_category_source.h"
#include "mapdb/poi/poi_file.h"

namespace tarnwick {

// Categories were added, changed, deleted, shown or hidden.
inline constexpr int POI_MODEL_CATEGORIES_CHANGED = 501;
// The user's POIs, or their look, changed. Ids of POIs kept from before may now be stale.
inline constexpr int POI_MODEL_POIS_CHANGED = 502;

// The preferences that the model reads and changes in place. They must outlive it.
struct PoiPreferences {
  uint32_t* visibility_mask = nullptr;  // bit n shows built-in category n
  // The kinds last searched for, which may be categories of the user's. Either may be null.
  int32_t* place_search_kind = nullptr;
  int32_t* poi_search_kind = nullptr;
};

// The built-in POI categories together with the user's categories and POIs. All changes go through
// here and are broadcast. When the POI file could not be opened only the built-in categories exist,
// and nothing can be added.
class CPoiCategoryModel : public CListenerSet, public CPoiCategorySource {
 public:
  CPoiCategoryModel(const PoiPreferences& preferences, const String& poi_file_path);
  ~CPoiCategoryModel() override { CloseFile(); }

  bool HasFile() const { return static_cast<bool>(file_.GetStore()); }
  // Whether the user's categories and POIs were lost because their file was damaged.
  bool LostPoisToDamage() const { return file_.LostToDamage(); }
  // Without the file: why it could not be opened, in the system's words, or nothing when the system
  // gave no reason.
  const String& FileFailure() const { return file_.Failure(); }
  // Saves the user's categories and POIs; the model goes on without them.
  void CloseFile();

  const ResourceBitmap* GetIcon(int32_t category) const override;
  String GetName(int32_t category) const override;
  bool IsVisible(int32_t category) const override;
  ObjectRef<CPoiStore> GetStore() const override { return file_.GetStore(); }

  // The user's categories are -1 down to minus this count.
  int32_t UserCategoryCount() const { return user_categories_.Count(); }
  // An icon is the bytes of a ResourceBitmap.
  CByteArray GetUserCategoryIcon(int32_t category) const;
  // Returns the new, visible category's id. Needs the file.
  int32_t AddCategory(const CByteArray& icon, const String& name);
  void ModifyCategory(int32_t category, const String& name, const CByteArray& icon);
  // See CPoiStore::DeleteCategory. The caller begins the progress, with PoiCount steps.
  bool DeleteCategory(int32_t category, CProgressCounter* progress);

  void SetCategoryVisible(int32_t category, bool visible);
  // Shows exactly these.
  void SetVisibleCategories(const CSortedCollection<int32_t>& categories);

  // Shows the POI's category. False when its position is taken.
  bool AddPoi(const Poi& poi);
  // By the position that GetPoi gives. False when no POI lies there.
  bool DeletePoi(Point position);
  // Needs the file.
  Poi GetPoi(int32_t id) const { return Store().GetPoi(id); }
  // Whether the POI of that id still exists. The ids of deleted POIs are given to new ones.
  bool HoldsPoi(int32_t id) const { return HasFile() && Store().HoldsPoi(id); }
  int32_t PoiCount() const { return HasFile() ? Store().PoiCount() : 0; }
  // The category of the POI added last; 0 at first.
  int32_t LastCategory() const { return last_category_; }

 private:
  struct UserCategory {
    CByteArray icon;
    String name;
  };

  CPoiStore& Store() const { return *file_.GetStore(); }
  bool HasUserCategory(int32_t category) const {
    return IsUserCategory(category) && ~category < UserCategoryCount();
  }
  bool HasCategory(int32_t category) const {
    return IsBuiltInCategory(category) || HasUserCategory(category);
  }
  // Without a broadcast. Returns whether anything changed.
  bool SetCategoryVisibility(int32_t category, bool visible);
  void BroadcastBoth();

  PoiPreferences preferences_;
  CPoiFile file_;
  CVector<UserCategory> user_categories_;  // mirrors the store
  int32_t last_category_ = 0;
};

// The program's one model, from start-up to shut-down; null outside that time.
void CreatePoiCategoryModelObject(const PoiPreferences& preferences,
                                  const String& poi_file_path = CPoiFile::DefaultPath());
ObjectRef<CPoiCategoryModel> GetPoiCategoryModel();
// Closes the POI file cleanly, whoever may still hold the model.
void DestroyPoiCategoryModel();

// The icon of a kind of the name index.
const ResourceBitmap* GetPoiIconBitmap(uint16_t search_kind);

}  // namespace tarnwick
