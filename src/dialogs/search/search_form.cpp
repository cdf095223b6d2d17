/*
 * Runs the search by name and shows its hits page by page. Search starts query_ with the kind,
 * area and text, and FetchPage() passes each page of hits to candidates_, which supplies the names
 * and flags for the rows. RefreshList() must follow every change of candidates_, since rows_ holds
 * what it was last given and a row number is used as an index into candidates_. OK stores either a
 * POI or index members before the owner is told. SetMap() creates candidates_, so it has to
 * precede any of this.
 */
#include "dialogs/search/search_form.h"

#include "engine/preferences/preferences.h"
#include "engine/search/locators.h"
#include "foundation/locale/messages.h"
#include "gui/services/dialog_layout.h"

namespace tarnwick {

void CSearchResultListModel::SetRows(const CCandidateList& candidates) {
  names_ = candidates.GetNames();
  flags_ = candidates.GetFlags();
  NotifyChanged();
}

void CSearchResultListModel::Clear() {
  // The flags may stay, because the row count follows the names and SetRows() replaces both.
  names_.Clear();
  NotifyChanged();
}

CSearchForm::CSearchForm(CWidget* parent, CSearchOwner& owner, SearchKindSet kinds)
    : CSearchPage(parent, owner), kinds_(kinds), group_(this, Message(MSG_GROUP)) {
  results_.SetModel(rows_);
  more_.SetEnabled(false);
  kind_.SetValue(GetPreferences().placeSearchKind);
  group_.SetChecked(GetPreferences().placeSearchGroup);
}

CSearchForm::~CSearchForm() {
  GetPreferences().placeSearchKind = kind_.GetValue();
  GetPreferences().placeSearchGroup = group_.IsChecked();
}

void CSearchForm::SetMap(const ObjectRef<CMapDatabase>& map, int32_t area_id) {
  map_ = map;
  candidates_ = MakeRef<CCandidateList>(map);
  area_.SetSection(&map->GetAdminSection(), area_id);
}

void CSearchForm::OnLayout() {
  CSearchPage::OnLayout();
  const Rect client = GetClientRect();
  more_.Place(search_.GetRect().x1 + 3, search_.GetRect().y0, 60, BUTTON_HEIGHT);
  group_.Place(client.x1 + 1 - group_.GetWidth(), TEXT_FIELD_TOP + 3, group_.GetWidth(),
               group_.GetHeight());
  // Two fields of equal width share the row. With client.x1 at 540 each is 270 - 8 = 262 wide, the
  // left one starting at 4 and the right one at 275.
  const int half = std::max(client.x1, 20) / 2 - 2 * MARGIN;
  area_.Place(MARGIN, FIRST_FIELD_TOP, half, 0);
  kind_.Place(client.x1 - MARGIN + 1 - half, FIRST_FIELD_TOP, half, 0);
  PlaceField(text_, TEXT_FIELD_TOP, group_.GetRect().x0 - MARGIN);
}

void CSearchForm::Paint(CCanvas& canvas) {
  CSearchPage::Paint(canvas);
  DrawLabel(canvas, MSG_SEARCH_AREA_LABEL, MARGIN, FIRST_LABEL_TOP);
  DrawLabel(canvas, MSG_SEARCH_KIND_LABEL, kind_.GetRect().x0, FIRST_LABEL_TOP);
  DrawLabel(canvas, MSG_SEARCH_TEXT_LABEL, MARGIN, TEXT_LABEL_TOP);
}

void CSearchForm::OnChildEvent(CWidget* child, const Event& event) {
  CSearchPage::OnChildEvent(child, event);
  if (event.type == EVENT_CLICKED) {
    OnClicked(child);
  } else if (event.type == EVENT_SELECTION_CHANGED && child == &results_) {
    selection_changed_ = true;
  } else if (event.type == EVENT_VALUE_CHANGED && child == &group_) {
    // Regroups the hits already fetched, without a new query.
    candidates_->SetGrouping(group_.IsChecked());
    RefreshList();
  } else if (event.type == EVENT_VALUE_CHANGED &&
             (child == &text_ || child == &kind_ || child == &area_)) {
    OnQueryChanged();
  }
}

void CSearchForm::OnClicked(const CWidget* child) {
  if (child == &results_) {
    // A click that moved the selection has set the flag, which is used up here. Only a click that
    // finds it clear, on a row selected before, narrows the area.
    if (!std::exchange(selection_changed_, false)) NarrowArea();
  } else if (child == &ok_) {
    Choose();
  } else if (child == &search_) {
    query_.Start(map_, kind_.GetValue(), area_.GetValue(), text_.GetText());
    FetchPage();
  } else if (child == &more_) {
    FetchPage();
  } else if (child == &area_) {
    FocusQuery();
  }
}

void CSearchForm::OnQueryChanged() {
  // Further pages would belong to the query as it was before the change.
  more_.SetEnabled(false);
  candidates_->SetResults({}, group_.IsChecked());
  RefreshList();
  FocusQuery();
}

void CSearchForm::FetchPage() {
  rows_->Clear();
  SearchPage page = query_.Fetch();
  // An empty page ends the paging, even if the query reports more.
  more_.SetEnabled(page.more && !page.hits.IsEmpty());
  candidates_->SetResults(std::move(page.hits), group_.IsChecked());
  RefreshList();
  FocusQuery();
}

void CSearchForm::RefreshList() {
  const RepaintLock lock(this);
  const bool any = candidates_->GetCount() > 0;
  // In a search for streets, an area serves to narrow the search but can't be the result.
  ok_.SetEnabled(any && !(kinds_ == KINDS_STREETS && kind_.GetValue() == SEARCH_ADMIN_AREA));
  rows_->SetRows(*candidates_);
  selection_changed_ = false;
  if (any) results_.SetSelectedRow(0);
}

void CSearchForm::Choose() {
  const int row = ChosenRow();
  // A flagged row is one of the user's own POIs and is located as such, so the flag is tested
  // before the kind.
  if (candidates_->IsFlagged(row)) {
    const auto [point, category] = candidates_->LocateUserPoi(row);
    chosen_poi_ = {point, category};
  } else if (kind_.GetValue() < SEARCH_POI_FIRST) {
    chosen_members_ = candidates_->GetMembers(row);
  } else if (const std::optional<Point> point =
                 LocatePointObject(*map_, candidates_->GetMembers(row))) {
    chosen_poi_ = {*point, CategoryOfSearchKind(kind_.GetValue())};
  }
  owner_.OnSearchEvent(SEARCH_EVENT_PLACE_CHOSEN);
}

// A click on the area that is already selected goes on to search inside it.
void CSearchForm::NarrowArea() {
  const int row = results_.GetSelectedRow();
  if (kind_.GetValue() != SEARCH_ADMIN_AREA || row < 0) return;
  // The first member is enough to identify the area. Its index record gives the area_id that the
  // field expects.
  area_.SetValue(map_->GetAdminSection().ReadIndexRecord(candidates_->GetMembers(row)[0]).area_id);
  // The words named the area itself, so they are cleared for the search inside it.
  text_.SetText({});
  OnQueryChanged();
}

}  // namespace tarnwick
