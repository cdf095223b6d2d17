#pragma once

#include "dialogs/search/search_kind_field.h"
#include "dialogs/search/search_page.h"
#include "engine/search/object_search.h"
#include "gui/controls/edit_field.h"
#include "mapdb/places/admin_area_table.h"

namespace tarnwick {

// As in "[275 m] Station (Town/Region/Country)".
String FormatPoiHitRow(const CAdminAreaTable& areas, const PoiHit& hit);

class CPoiResultListModel : public CResultListModel {
 public:
  void SetResults(const ObjectRef<CMapDatabase>& map, CPoiHitArray hits);
  Point GetPoint(int row) const { return hits_[row].point; }

  int RowCount() const override { return hits_.Count(); }
  String GetRowText(int row) const override;

 private:
  bool IsUserPoi(int row) const override { return hits_[row].is_user_poi; }

  ObjectRef<CMapDatabase> map_;
  CPoiHitArray hits_;
};

// Lists the POIs of one category around a position, nearest first. It starts with the category of
// the last search and leaves its own in the preferences.
class CPoiSearchForm : public CSearchPage {
 public:
  CPoiSearchForm(CWidget* parent, CSearchOwner& owner);
  ~CPoiSearchForm() override;

  // Before the form is shown.
  void SetMap(const ObjectRef<CMapDatabase>& map, Point position);
  void FocusQuery() { text_.SetFocus(); }
  // After SEARCH_EVENT_POI_CHOSEN.
  ChosenPoi GetResult() const;

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void Search();
  void ShowResults(CPoiHitArray hits);

  ObjectRef<CMapDatabase> map_;
  Point position_;
  ObjectRef<CPoiResultListModel> rows_ = MakeRef<CPoiResultListModel>();
  CEditField text_{this};
  CSearchKindDropDown kind_{this, KINDS_POIS};
};

}  // namespace tarnwick
