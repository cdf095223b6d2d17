/*
 * Presents built-in and user POI categories as one range of ids. Built-in ones count up from 0 and
 * keep their visibility in a preference mask; user ones count down from -1, live in the POI file
 * and are mirrored in user_categories_, where category c sits at index ~c. Changes go to the store
 * first, inside a PoiFileChange, then to the mirror, and listeners are told last, when both agree.
 */
#include "mapdb/poi/poi_category_model.h"

#include "foundation/locale/built_in_images.h"
#include "foundation/locale/messages.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/poi/poi_file_use.h"

namespace tarnwick {
namespace {

// Indexed by category id, so the order is fixed: entry 5 is the hospital. Moving an entry would
// give existing POIs another category's name.
constexpr int BUILT_IN_NAMES[BUILT_IN_CATEGORY_COUNT] = {MSG_POI_AIRPORT,
                                                         MSG_POI_AMUSEMENT_PARK,
                                                         MSG_POI_CAR_DEALER,
                                                         MSG_POI_EXHIBITION_CENTRE,
                                                         MSG_POI_GOVERNMENT_OFFICE,
                                                         MSG_POI_HOSPITAL,
                                                         MSG_POI_HOTEL,
                                                         MSG_POI_OPEN_CAR_PARK,
                                                         MSG_POI_COVERED_CAR_PARK,
                                                         MSG_POI_PETROL_STATION,
                                                         MSG_POI_POST_OFFICE,
                                                         MSG_POI_RAILWAY_STATION,
                                                         MSG_POI_CAR_RENTAL,
                                                         MSG_POI_RENTAL_CAR_PARK,
                                                         MSG_POI_RESTAURANT,
                                                         MSG_POI_REST_AREA,
                                                         MSG_POI_SHOPPING_CENTRE,
                                                         MSG_POI_STADIUM};

const ResourceBitmap* BuiltInIconOrDefault(int32_t category) {
  return IsBuiltInCategory(category) ? BuiltInPoiIcon(category) : GetDefaultPoiIcon();
}

// Keeps a remembered id on its category when a category of the user's has been deleted.
void FollowDeletion(int32_t* remembered, int32_t deleted) {
  // Ids beyond the deleted one move up by one to close the gap. When -2 is deleted, -1 and the
  // built-in ids stay, -2 falls back to category 0, and -3 becomes -2. A null pointer means that
  // there is nothing to update.
  if (!remembered || *remembered > deleted) return;
  *remembered = *remembered == deleted ? 0 : *remembered + 1;
}

// Never destroyed: an exit in the middle of a change must not mark the POI file as cleanly closed.
ObjectRef<CPoiCategoryModel>& TheModel() {
  static auto* const model = new ObjectRef<CPoiCategoryModel>;
  return *model;
}

}  // namespace

CPoiCategoryModel::CPoiCategoryModel(const PoiPreferences& preferences, const String& poi_file_path)
    : preferences_(preferences) {
  // Without a file the model still serves the built-in categories, but has no user ones.
  if (!file_.Open(poi_file_path)) return;
  for (int32_t index = 0; index < Store().CategoryCount(); ++index) {
    // Index 0 is category -1, index 1 is category -2 and so on; the loop has to run upwards for
    // the positions to match.
    user_categories_.Append({Store().GetCategoryIcon(~index), Store().GetCategoryName(~index)});
  }
}

void CPoiCategoryModel::CloseFile() {
  // Others may still hold a reference to the model after it is destroyed, so the mirror is emptied
  // together with the store.
  user_categories_.Clear();
  file_.CloseStore();
}

const ResourceBitmap* CPoiCategoryModel::GetIcon(int32_t category) const {
  if (!HasUserCategory(category)) return BuiltInIconOrDefault(category);
  // Icon bytes that do not make a bitmap fall back to the default icon.
  const ResourceBitmap* icon = ResourceBitmap::FromBytes(user_categories_[~category].icon.Span());
  return icon ? icon : GetDefaultPoiIcon();
}

String CPoiCategoryModel::GetName(int32_t category) const {
  if (HasUserCategory(category)) return user_categories_[~category].name;
  return IsBuiltInCategory(category) ? Message(BUILT_IN_NAMES[category]) : String();
}

bool CPoiCategoryModel::IsVisible(int32_t category) const {
  if (HasUserCategory(category)) return Store().IsCategoryVisible(category);
  // Bit n of the mask belongs to built-in category n: a mask of 5 shows categories 0 and 2. An id
  // that is neither kind counts as hidden.
  return IsBuiltInCategory(category) && (*preferences_.visibility_mask >> category & 1) != 0;
}

CByteArray CPoiCategoryModel::GetUserCategoryIcon(int32_t category) const {
  return HasUserCategory(category) ? user_categories_[~category].icon : CByteArray();
}

int32_t CPoiCategoryModel::AddCategory(const CByteArray& icon, const String& name) {
  // The caller has to check for a file first; unlike AddPoi, this does not report a missing one.
  TW_ASSERT(HasFile());
  // The lambda ends the PoiFileChange before the broadcasts, so listeners do not run inside it.
  const int32_t category = [&] {
    const PoiFileChange change;
    return Store().AddCategory(icon, name);
  }();
  // The new entry has to land at ~category. After -1 and -2 the next id is -3, which is index 2,
  // the end of the list.
  user_categories_.Append({icon, name});
  BroadcastBoth();
  return category;
}

void CPoiCategoryModel::ModifyCategory(int32_t category, const String& name,
                                       const CByteArray& icon) {
  // Built-in categories cannot be modified, nor can ids that do not exist.
  if (!HasUserCategory(category)) return DebugTrap();
  {
    const PoiFileChange change;
    Store().SetCategoryIcon(category, icon);
    Store().SetCategoryName(category, name);
  }
  user_categories_[~category] = {icon, name};
  BroadcastBoth();
}

bool CPoiCategoryModel::DeleteCategory(int32_t category, CProgressCounter* progress) {
  // Built-in ids are accepted too. For those the list and the remembered ids stay as they are, and
  // only the POIs are announced as changed.
  if (!HasFile() || !HasCategory(category)) return false;
  const bool finished = [&] {
    // The progress steps may repaint the map meanwhile.
    const PoiFileChange change;
    return Store().DeleteCategory(category, progress);
  }();
  if (finished && IsUserCategory(category)) {
    // These ids and the list must move together. TakeAt shifts later entries down by one, so the
    // entry of -3 goes from index 2 to 1, where its new id -2 looks for it.
    FollowDeletion(&last_category_, category);
    FollowDeletion(preferences_.place_search_kind, category);
    FollowDeletion(preferences_.poi_search_kind, category);
    user_categories_.TakeAt(~category);
    Broadcast(POI_MODEL_CATEGORIES_CHANGED);
  }
  // Sent even when the deletion did not finish.
  Broadcast(POI_MODEL_POIS_CHANGED);
  return finished;
}

bool CPoiCategoryModel::SetCategoryVisibility(int32_t category, bool visible) {
  // Returning early when nothing would change also makes the toggle below correct: the bit is
  // known to differ, so flipping it gives the wanted state. The result tells callers whether to
  // broadcast, which this method leaves to them.
  if (!HasCategory(category) || IsVisible(category) == visible) return false;
  if (IsUserCategory(category)) {
    const PoiFileChange change;
    Store().SetCategoryVisible(category, visible);
  } else {
    *preferences_.visibility_mask ^= 1u << category;
  }
  return true;
}

void CPoiCategoryModel::SetCategoryVisible(int32_t category, bool visible) {
  if (SetCategoryVisibility(category, visible)) BroadcastBoth();
}

void CPoiCategoryModel::SetVisibleCategories(const CSortedCollection<int32_t>& categories) {
  bool changed = false;
  // With two user categories this runs from -2 to 17, covering both kinds in one pass.
  for (int32_t category = -UserCategoryCount(); category < BUILT_IN_CATEGORY_COUNT; ++category) {
    // Unlike ||, |= still makes the call once something has changed, so no category is skipped.
    changed |= SetCategoryVisibility(category, categories.Contains(category));
  }
  if (changed) BroadcastBoth();
}

bool CPoiCategoryModel::AddPoi(const Poi& poi) {
  if (!HasFile() || !HasCategory(poi.category)) return false;
  // The change lasts to the end of the if statement and is over before the broadcast. When the
  // store refuses the POI, the last category and the visibility stay untouched.
  if (const PoiFileChange change; !Store().AddPoi(poi)) return false;
  last_category_ = poi.category;
  // A POI added to a hidden category would not show, so the category is switched on.
  SetCategoryVisibility(poi.category, true);
  Broadcast(POI_MODEL_POIS_CHANGED);
  return true;
}

bool CPoiCategoryModel::DeletePoi(Point position) {
  if (!HasFile()) return false;
  if (const PoiFileChange change; !Store().DeletePoi(position)) return false;
  Broadcast(POI_MODEL_POIS_CHANGED);
  return true;
}

void CPoiCategoryModel::BroadcastBoth() {
  Broadcast(POI_MODEL_CATEGORIES_CHANGED);
  Broadcast(POI_MODEL_POIS_CHANGED);
}

void CreatePoiCategoryModelObject(const PoiPreferences& preferences, const String& poi_file_path) {
  // The old model has to release its file first, as the new one may open the same path.
  DestroyPoiCategoryModel();
  TheModel() = MakeRef<CPoiCategoryModel>(preferences, poi_file_path);
}

// The reference is null before the model is created and after it is destroyed.
ObjectRef<CPoiCategoryModel> GetPoiCategoryModel() { return TheModel(); }

void DestroyPoiCategoryModel() {
  // The global reference is emptied before the file is closed, so nothing can fetch a model that
  // is closing. Calling this without a model does nothing.
  if (const auto model = std::exchange(TheModel(), nullptr)) model->CloseFile();
}

const ResourceBitmap* GetPoiIconBitmap(uint16_t search_kind) {
  // Kinds from 6 on carry a category: 11 means 11 - 6 = 5, the hospital. A kind beyond the
  // built-in categories gets the default icon.
  if (search_kind < SEARCH_KIND_FIRST_POI) return SearchKindIcon(search_kind);
  return BuiltInIconOrDefault(search_kind - SEARCH_KIND_FIRST_POI);
}

}  // namespace tarnwick
