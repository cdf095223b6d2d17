/*
 * Searches for POIs of one category around a fixed position and shows the hits as rows with their
 * distance. The form owns the query fields, while the row model keeps the hits and the map from
 * which the area names in the labels are read. Each search, and each change of the text or kind,
 * goes through ShowResults(), which keeps the list and the OK button in step. SetMap() has to come
 * before the first search.
 */
#include "dialogs/search/poi_search_form.h"

#include "engine/preferences/preferences.h"
#include "engine/rounding.h"
#include "engine/search/result_labels.h"
#include "engine/search/search_hit.h"
#include "engine/search/search_words.h"
#include "foundation/locale/messages.h"
#include "gui/services/dialog_layout.h"
#include "gui/services/host_services.h"
#include "gui/services/message_box.h"

namespace tarnwick {

String FormatPoiHitRow(const CAdminAreaTable& areas, const PoiHit& hit) {
  return "[" + FormatPoiHitDistance(RoundTenth(hit.distance)) + "] " +
         PlaceLabel(areas, hit.name, hit.area_id);
}

void CPoiResultListModel::SetResults(const ObjectRef<CMapDatabase>& map, CPoiHitArray hits) {
  map_ = map;
  hits_ = std::move(hits);
  NotifyChanged();
}

String CPoiResultListModel::GetRowText(int row) const {
  return FormatPoiHitRow(map_->GetAdminSection().GetAreaTable(), hits_[row]);
}

CPoiSearchForm::CPoiSearchForm(CWidget* parent, CSearchOwner& owner) : CSearchPage(parent, owner) {
  results_.SetModel(rows_);
  // This first kind remains as the fallback when the stored one can't be set.
  kind_.SetValue(SEARCH_POI_FIRST);
  kind_.SetValue(GetPreferences().poiSearchKind);  // unless that category is gone
}

CPoiSearchForm::~CPoiSearchForm() { GetPreferences().poiSearchKind = kind_.GetValue(); }

void CPoiSearchForm::SetMap(const ObjectRef<CMapDatabase>& map, Point position) {
  map_ = map;
  position_ = position;
}

ChosenPoi CPoiSearchForm::GetResult() const {
  // The category comes from the field and not from the hit. The two agree because a change of kind
  // empties the list and disables OK.
  return {rows_->GetPoint(ChosenRow()), CategoryOfSearchKind(kind_.GetValue())};
}

void CPoiSearchForm::OnLayout() {
  CSearchPage::OnLayout();
  PlaceField(kind_, FIRST_FIELD_TOP, GetClientRect().x1 - MARGIN);
  PlaceField(text_, TEXT_FIELD_TOP, GetClientRect().x1 - MARGIN);
}

void CPoiSearchForm::Paint(CCanvas& canvas) {
  CSearchPage::Paint(canvas);
  DrawLabel(canvas, MSG_SEARCH_KIND_LABEL, MARGIN, FIRST_LABEL_TOP);
  DrawLabel(canvas, MSG_SEARCH_TEXT_LABEL, MARGIN, TEXT_LABEL_TOP);
}

void CPoiSearchForm::OnChildEvent(CWidget* child, const Event& event) {
  CSearchPage::OnChildEvent(child, event);
  if (event.type == EVENT_CLICKED && child == &ok_) {
    owner_.OnSearchEvent(SEARCH_EVENT_POI_CHOSEN);
  } else if (event.type == EVENT_CLICKED && child == &search_) {
    Search();
  } else if (event.type == EVENT_VALUE_CHANGED && (child == &text_ || child == &kind_)) {
    ShowResults({});
  }
}

void CPoiSearchForm::Search() {
  ShowResults({});
  if (HasUnsearchableChar(text_.GetText())) {
    ShowMessage(MSG_CHARACTERS_IGNORED);
    // The search goes on with blanks in place of the characters it can't use, and the field shows
    // the text that was really searched for.
    text_.SetText(BlankUnsearchableChars(text_.GetText()));
  }
  CObjectSearch search;
  search.SetMap(map_);
  BusyIndicatorOn();
  CPoiHitArray hits =
      search.Run(position_, CategoryOfSearchKind(kind_.GetValue()), text_.GetText());
  BusyIndicatorOff();
  ShowResults(std::move(hits));
}

void CPoiSearchForm::ShowResults(CPoiHitArray hits) {
  const RepaintLock lock(this);
  // Has to be read before the hits are moved into the model.
  const bool any = !hits.IsEmpty();
  rows_->SetResults(map_, std::move(hits));
  ok_.SetEnabled(any);
  // Selecting the first row lets OK be pressed at once.
  if (any) results_.SetSelectedRow(0);
  FocusQuery();
}

}  // namespace tarnwick
