/*
 * Wraps the search pages in modal dialogs and turns what they report into results for the caller.
 * A page calls OnSearchEvent() on its owner, the dialog, which closes, and Run() then returns the
 * result. CSearchFormDialog reads the form after closing, whereas CSearchEngineDialog builds its
 * result during the event, because its three pages yield different things. Both must give their
 * pages the map before they run, and both write the area back even when cancelled.
 */
#include "dialogs/search/search_dialogs.h"

#include "dialogs/search/coordinates_tab.h"
#include "dialogs/search/poi_search_form.h"
#include "dialogs/search/search_form.h"
#include "gui/controls/tab_bar.h"
#include "gui/services/dialog.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {
namespace {

constexpr int DIALOG_WIDTH = 551;
constexpr int DIALOG_HEIGHT = 480;

// A search form alone.
class CSearchFormDialog : public CDialog, private CSearchOwner {
 public:
  explicit CSearchFormDialog(SearchKindSet kinds) : form_(this, *this, kinds) {
    SetCaption(Message(MSG_TITLE_SEARCH_ENGINE));
    CentreInWorkArea(DIALOG_WIDTH, DIALOG_HEIGHT);
  }

  CIntArray Run(const ObjectRef<CMapDatabase>& map, int32_t& area_id) {
    form_.SetMap(map, area_id);
    RunUntilClosed();
    area_id = form_.GetArea();
    // The form fills its members only when a choice is made, so after a cancel this is still the
    // empty array.
    return form_.GetChosenMembers();
  }

  void OnLayout() override { form_.Place(GetClientRect()); }

  void OnEvent(Event& event) override {
    CDialog::OnEvent(event);
    if (event.type == EVENT_ACTIVATED) form_.FocusQuery();
  }

 private:
  // The event needs no check, as Run() asks the form for the members whatever closed the dialog.
  void OnSearchEvent(SearchEvent /*event*/) override { Close(); }

  CSearchForm form_;
};

// The values are page indices of the tab bar, so they must follow the order of the AddPage()
// calls.
enum Page { PLACE_PAGE, POI_PAGE, COORDINATES_PAGE };

// Outlives the dialog, so that the next one opens on the same tab.
int last_page = PLACE_PAGE;

class CSearchEngineDialog : public CDialog, private CSearchOwner {
 public:
  CSearchEngineDialog() {
    SetCaption(Message(MSG_TITLE_SEARCH_ENGINE));
    tabs_.AddPage(&places_, Message(MSG_KIND_PLACE));
    tabs_.AddPage(&pois_, Message(MSG_KIND_POI));
    tabs_.AddPage(&coordinates_, Message(MSG_KIND_COORDINATES));
    CentreInWorkArea(DIALOG_WIDTH, DIALOG_HEIGHT);
  }

  std::optional<CChosenLocation> Run(const ObjectRef<CMapDatabase>& map, int32_t& area_id,
                                     const CMapProjection& projection, Point start) {
    places_.SetMap(map, area_id);
    pois_.SetMap(map, start);
    coordinates_.SetMap(projection, start);
    // The pages get their map first, so the selected one is ready before it is shown.
    tabs_.SelectPage(last_page);
    RunUntilClosed();
    area_id = places_.GetArea();
    return result_;
  }

  void OnLayout() override { tabs_.Place(GetClientRect()); }

  void OnEvent(Event& event) override {
    CDialog::OnEvent(event);
    if (event.type == EVENT_ACTIVATED) FocusPage();
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type != EVENT_VALUE_CHANGED || child != &tabs_) return;
    last_page = tabs_.GetSelectedPage();
    FocusPage();
  }

 private:
  void FocusPage() {
    switch (tabs_.GetSelectedPage()) {
      case PLACE_PAGE: return places_.FocusQuery();
      case POI_PAGE: return pois_.FocusQuery();
      // The coordinates page has more to do than take the focus: its Paste button is set from the
      // clipboard each time.
      default: return coordinates_.Activate();
    }
  }

  void OnSearchEvent(SearchEvent event) override {
    // A search by name can also end at a POI, in which case the form has a point and is treated
    // like the POI page. This test must come before the plain place case, which takes the members
    // instead.
    if (event == SEARCH_EVENT_PLACE_CHOSEN && places_.GetPoint()) {
      TakePoi(*places_.GetPoint());
    } else if (event == SEARCH_EVENT_PLACE_CHOSEN) {
      result_ = {.objects = places_.GetChosenMembers()};
    } else if (event == SEARCH_EVENT_POI_CHOSEN) {
      TakePoi(pois_.GetResult());
    } else if (event == SEARCH_EVENT_COORDINATES_CHOSEN) {
      result_ = {.point = coordinates_.GetPoint()};
    }
    // A cancel matches no branch above and closes with result_ still empty.
    Close();
  }

  void TakePoi(const ChosenPoi& poi) {
    GetPoiCategoryModel()->SetCategoryVisible(poi.category, true);
    result_ = {.point = poi.point};
  }

  CTabBar tabs_{this};
  CSearchForm places_{this, *this, KINDS_ALL};
  CPoiSearchForm pois_{this, *this};
  CCoordinatesTab coordinates_{this, *this};
  std::optional<CChosenLocation> result_;
};

}  // namespace

std::optional<CChosenLocation> RunSearchEngineDialog(const ObjectRef<CMapDatabase>& map,
                                                     int32_t& area_id,
                                                     const CMapProjection& projection,
                                                     Point start) {
  return MakeRef<CSearchEngineDialog>()->Run(map, area_id, projection, start);
}

CIntArray RunCrossingSearchDialog(const ObjectRef<CMapDatabase>& map, int32_t& area_id) {
  return MakeRef<CSearchFormDialog>(KINDS_STREETS)->Run(map, area_id);
}

CIntArray RunExportAreaSearchDialog(const ObjectRef<CMapDatabase>& map, int32_t& area_id) {
  return MakeRef<CSearchFormDialog>(KINDS_AREAS)->Run(map, area_id);
}

}  // namespace tarnwick
