// What the pages of the search dialogs have in common.
#pragma once

#include "gui/controls/button.h"
#include "gui/controls/list_view.h"
#include "gui/desktop/fill_panel.h"

namespace tarnwick {

enum SearchEvent {
  SEARCH_EVENT_PLACE_CHOSEN = 3,
  SEARCH_EVENT_POI_CHOSEN = 4,
  SEARCH_EVENT_COORDINATES_CHOSEN = 5,
  SEARCH_EVENT_CANCELLED = 6,
};

// The dialog around a page: it reads the page's result and closes.
class CSearchOwner {
 public:
  virtual void OnSearchEvent(SearchEvent event) = 0;

 protected:
  ~CSearchOwner() = default;
};

// A POI that the user has chosen.
struct ChosenPoi {
  Point point;  // in map units
  int32_t category = 0;
};

// Rows of search results, with the user's own POIs in bold.
class CResultListModel : public CTextListModel {
 public:
  int RowWidth(int row) const override;
  void DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const override;

 private:
  virtual bool IsUserPoi(int row) const = 0;

  int FontOfRow(int row) const;
};

// A page with room for its fields at the top, a list of results, and Search, OK and Cancel.
class CSearchPage : public CFillPanel {
 public:
  // Subclasses call both from their own.
  void OnLayout() override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 protected:
  // Where the rows of fields and their labels begin.
  static constexpr int MARGIN = 4;
  static constexpr int FIRST_LABEL_TOP = 4;
  static constexpr int FIRST_FIELD_TOP = 21;
  static constexpr int TEXT_LABEL_TOP = 48;
  static constexpr int TEXT_FIELD_TOP = 65;

  CSearchPage(CWidget* parent, CSearchOwner& owner);

  // The selected row, or the first.
  int ChosenRow() const { return std::max(results_.GetSelectedRow(), 0); }
  // Stretches a field of fixed height from the left margin to `right`.
  static void PlaceField(CWidget& field, int top, int right);

  CSearchOwner& owner_;
  CListView results_{this};
  CTextButton ok_;
  CTextButton cancel_;
  CTextButton search_;
};

}  // namespace tarnwick
