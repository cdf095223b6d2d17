#pragma once

#include <optional>

#include "dialogs/search/admin_area_field.h"
#include "dialogs/search/search_kind_field.h"
#include "dialogs/search/search_page.h"
#include "engine/search/candidate_list.h"
#include "engine/search/search_query.h"
#include "engine/search/search_words.h"
#include "gui/controls/edit_field.h"
#include "gui/controls/option_button.h"

namespace tarnwick {

// Refuses the characters that the name search cannot use.
class CSearchTextField : public CEditField {
 public:
  using CEditField::CEditField;

 protected:
  bool AcceptText(const String& candidate) override { return !HasUnsearchableChar(candidate); }
};

// The candidates of a page of hits.
class CSearchResultListModel : public CResultListModel {
 public:
  void SetRows(const CCandidateList& candidates);
  void Clear();

  int RowCount() const override { return names_.Count(); }
  String GetRowText(int row) const override { return names_[row]; }

 private:
  bool IsUserPoi(int row) const override { return flags_[row] != 0; }

  CStringArray names_;
  CByteArray flags_;
};

// The search by name: a kind, an area and some words. It starts with the kind and the grouping of
// the last search and leaves its own in the preferences. After SEARCH_EVENT_PLACE_CHOSEN the result
// is either a POI or objects of the name index.
class CSearchForm : public CSearchPage {
 public:
  // With KINDS_STREETS only a street can be chosen.
  CSearchForm(CWidget* parent, CSearchOwner& owner, SearchKindSet kinds);
  ~CSearchForm() override;

  // Before the form is shown.
  void SetMap(const ObjectRef<CMapDatabase>& map, int32_t area_id);
  void FocusQuery() { text_.SetFocus(); }

  int32_t GetArea() const { return area_.GetValue(); }
  const std::optional<ChosenPoi>& GetPoint() const { return chosen_poi_; }
  const CIntArray& GetChosenMembers() const { return chosen_members_; }

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void OnClicked(const CWidget* child);
  void OnQueryChanged();
  void FetchPage();
  void RefreshList();
  void Choose();
  void NarrowArea();

  SearchKindSet kinds_;
  ObjectRef<CSearchResultListModel> rows_ = MakeRef<CSearchResultListModel>();
  CTextButton more_{this, ">>"};
  CSearchTextField text_{this};
  CCheckBox group_;
  CSearchKindDropDown kind_{this, kinds_};
  CAdminAreaField area_{this};
  bool selection_changed_ = false;  // by the click that is under way

  ObjectRef<CMapDatabase> map_;
  CSearchQuery query_;
  ObjectRef<CCandidateList> candidates_;
  std::optional<ChosenPoi> chosen_poi_;
  CIntArray chosen_members_;
};

}  // namespace tarnwick
