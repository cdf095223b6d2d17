/*
 * Holds the layout, the Cancel handling and the row drawing that the search pages share. Search
 * and OK clicks are left to the subclasses.
 */
#include "dialogs/search/search_page.h"

#include "foundation/locale/messages.h"
#include "gui/graphics/ui_text.h"
#include "gui/services/dialog_layout.h"

namespace tarnwick {
namespace {

constexpr int TEXT_INDENT = 2;
constexpr int NARROWEST_RIGHT = 13;

}  // namespace

int CResultListModel::RowWidth(int row) const {
  // Must use the same font and indent as DrawRow(), or bold rows would be measured too narrow.
  return TEXT_INDENT + TextWidth(FontOfRow(row), GetRowText(row));
}

void CResultListModel::DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const {
  DrawUiText(canvas, FontOfRow(row), GetRowText(row), x + TEXT_INDENT, y, TextColour(selected));
}

int CResultListModel::FontOfRow(int row) const {
  return IsUserPoi(row) ? UI_FONT_BOLD : UI_FONT_NORMAL;
}

CSearchPage::CSearchPage(CWidget* parent, CSearchOwner& owner)
    : CFillPanel(parent),
      owner_(owner),
      ok_(this, Message(MSG_OK)),
      cancel_(this, Message(MSG_CANCEL)),
      search_(this, Message(MSG_SEARCH)) {
  // There is nothing to choose yet; subclasses enable it once they have rows.
  ok_.SetEnabled(false);
}

void CSearchPage::OnLayout() {
  const Rect client = GetClientRect();
  results_.Place(
      {MARGIN, 96, std::max(client.x1 - MARGIN, NARROWEST_RIGHT), std::max(client.y1 - 40, 105)});
  PlaceOkAndCancelInCorner(client, ok_, cancel_);
  search_.Place(MARGIN, cancel_.GetRect().y0, BUTTON_WIDTH, BUTTON_HEIGHT);
}

void CSearchPage::OnChildEvent(CWidget* child, const Event& event) {
  if (child == &cancel_ && event.type == EVENT_CLICKED)
    owner_.OnSearchEvent(SEARCH_EVENT_CANCELLED);
}

void CSearchPage::PlaceField(CWidget& field, int top, int right) {
  // Both edges count, hence the + 1: a right edge of 200 gives a width of 197, and anything below
  // 13 gives 10.
  field.Place(MARGIN, top, std::max(right, NARROWEST_RIGHT) - MARGIN + 1, field.GetHeight());
}

}  // namespace tarnwick
