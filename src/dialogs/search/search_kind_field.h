// The "Kind of search" field: kinds of place, then the POI categories by name.
#pragma once

#include "dialogs/common/choice_field.h"

namespace tarnwick {

enum SearchKindSet {
  KINDS_ALL,
  KINDS_STREETS,  // and areas, to narrow the search
  KINDS_POIS,
  KINDS_AREAS,
};

// The POI category that a kind of search stands for.
int32_t CategoryOfSearchKind(int32_t kind);

// It does not follow later changes of the categories.
class CSearchKindList : public CChoiceListModel {
 public:
  explicit CSearchKindList(SearchKindSet kinds);

 private:
  const ResourceBitmap* IconOf(int32_t kind) const override;
};

class CSearchKindDropDown : public CChoiceField {
 public:
  CSearchKindDropDown(CWidget* parent, SearchKindSet kinds)
      : CChoiceField(parent, MakeRef<CSearchKindList>(kinds), {.height = 22, .popup_rows = 10}, 0) {
  }
};

}  // namespace tarnwick
