/*
 * Builds the choices of the kind field and translates between kinds and POI categories. Place
 * kinds come first, numbered from 0 up to SEARCH_POI_FIRST, and built-in categories follow from
 * there. User categories keep their own value.
 */
#include "dialogs/search/search_kind_field.h"

#include "engine/search/search_hit.h"
#include "foundation/locale/messages.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {
namespace {

// By kind.
constexpr MessageId PLACE_KIND_NAMES[] = {MSG_KIND_ADMIN_AREA, MSG_KIND_GREEN_SPACE,
                                          MSG_KIND_WATER,      MSG_KIND_STREET,
                                          MSG_KIND_ROAD,       MSG_KIND_CITY_CENTRE};

bool OffersPlaceKind(SearchKindSet kinds, int32_t kind) {
  if (kind == SEARCH_ADMIN_AREA) return kinds != KINDS_POIS;
  return kinds == KINDS_ALL ||
         (kinds == KINDS_STREETS && (kind == SEARCH_STREET || kind == SEARCH_ROAD));
}

}  // namespace

// Undoes the shift made in the list below: SEARCH_POI_FIRST + 5 gives category 5, while a negative
// kind is already a category.
int32_t CategoryOfSearchKind(int32_t kind) { return kind < 0 ? kind : kind - SEARCH_POI_FIRST; }

CSearchKindList::CSearchKindList(SearchKindSet kinds) {
  CVector<Choice> places;
  for (int32_t kind = 0; kind < SEARCH_POI_FIRST; ++kind) {
    if (OffersPlaceKind(kinds, kind)) places.Append({kind, Message(PLACE_KIND_NAMES[kind])});
  }

  CVector<Choice> categories;
  if (kinds == KINDS_ALL || kinds == KINDS_POIS) {
    // Of equal names, the built-in category is listed first.
    CIntArray ids = AllCategories();
    // Moves the built-in ids from the end to the front: with three of them, u1 u2 b1 b2 b3 becomes
    // b1 b2 b3 u1 u2.
    std::rotate(ids.begin(), ids.end() - BUILT_IN_CATEGORY_COUNT, ids.end());
    categories = CategoryChoices(ids);
    for (Choice& choice : categories) {
      if (!IsUserCategory(choice.value)) choice.value += SEARCH_POI_FIRST;
    }
  }
  SetRows(std::move(places), categories, true);
}

const ResourceBitmap* CSearchKindList::IconOf(int32_t kind) const {
  return kind < 0 ? GetPoiCategoryModel()->GetIcon(kind)
                  : GetPoiIconBitmap(static_cast<uint16_t>(kind));
}

}  // namespace tarnwick
