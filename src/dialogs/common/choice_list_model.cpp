/*
 * Keeps the rows of a choice list, finds and draws them, and builds choices from POI categories. A
 * separator is a real, empty entry in rows_ whose index is kept in separator_row_, so row numbers
 * count it and the methods that search, measure or draw treat it apart. SetRows is the one place
 * that changes both, and it notifies once they agree.
 */
#include "dialogs/common/choice_list_model.h"

#include "foundation/containers/sorted_array.h"
#include "gui/desktop/ui_colour.h"
#include "gui/graphics/canvas.h"
#include "gui/graphics/image.h"
#include "gui/graphics/ui_text.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {
namespace {

constexpr int MIN_ROW_HEIGHT = 18;
constexpr int ICON_SIZE = 16;
constexpr int ICON_LEFT = 2;
constexpr int TEXT_LEFT = 24;
constexpr int SEPARATOR_MARGIN = 10;

}  // namespace

CChoiceListModel::CChoiceListModel() : CTextListModel(MIN_ROW_HEIGHT) {}

int CChoiceListModel::RowOfValue(int32_t value) const {
  for (int row = 0; row < rows_.Count(); ++row) {
    // The separator's entry has the default value 0, so without the second test a search for 0
    // could find the line.
    if (rows_[row].value == value && !IsSeparatorRow(row)) return row;
  }
  return -1;
}

int CChoiceListModel::RowWidth(int row) const {
  return IsSeparatorRow(row) ? 0 : TEXT_LEFT + TextWidth(FontOfRow(row), rows_[row].text);
}

void CChoiceListModel::DrawRowBackground(CCanvas& canvas, int row, int left, int right, int top,
                                         bool selected) const {
  // A separator is never drawn as selected.
  CTextListModel::DrawRowBackground(canvas, row, left, right, top,
                                    selected && !IsSeparatorRow(row));
  const int middle = top + RowHeight() / 2;
  const Rect line = {left + SEPARATOR_MARGIN, middle, right - SEPARATOR_MARGIN, middle + 1};
  // With a margin of 10 on each side, a row 20 wide or less leaves no room for the line.
  if (IsSeparatorRow(row) && !line.IsEmpty()) canvas.FillRect(line, UiColour(COLOUR_BLACK));
}

void CChoiceListModel::DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const {
  if (IsSeparatorRow(row)) return;
  // Icons are centred in the row: at a height of 18 they start 1 below its top.
  DrawResourceImage(IconOf(rows_[row].value), x + ICON_LEFT, y + (RowHeight() - ICON_SIZE) / 2,
                    canvas);
  // The height of the bold font is used for all rows, so that bold and normal names are placed
  // alike.
  DrawUiText(canvas, FontOfRow(row), rows_[row].text, x + TEXT_LEFT,
             y + (RowHeight() - TextHeight(UI_FONT_BOLD)) / 2, TextColour(selected));
}

void CChoiceListModel::SetRows(CVector<Choice> first, const CVector<Choice>& second,
                               bool separate) {
  rows_ = std::move(first);
  // The count is taken before the empty entry is added: with three rows in the first group the
  // line is row 3 and the second group starts at row 4. If either group is empty there is no line.
  separator_row_ = separate && !rows_.IsEmpty() && !second.IsEmpty() ? rows_.Count() : -1;
  if (separator_row_ >= 0) rows_.Append({});
  rows_.AppendAll(second.Span());
  NotifyChanged();
}

// Sorts by inserting: names gives the place of each new name, and the choice goes to the same
// place, so both stay in step. After "Zoo", "Bank" is put at 0 in both.
CVector<CChoiceListModel::Choice> CChoiceListModel::CategoryChoices(const CIntArray& ids) {
  CSortedArray<String> names(ALLOW_DUPLICATES, MakeComparator<String>(StrCollate));
  CVector<Choice> choices;
  for (const int32_t id : ids) {
    const String name = GetPoiCategoryModel()->GetName(id);
    choices.InsertAt(names.Insert(name), {id, name, IsUserCategory(id)});
  }
  return choices;
}

CIntArray CChoiceListModel::AllCategories() {
  CIntArray ids;
  // The user's categories have negative ids: with two of them the list runs -2, -1, 0 and on to
  // the last built-in one.
  for (int32_t id = -GetPoiCategoryModel()->UserCategoryCount(); id < BUILT_IN_CATEGORY_COUNT;
       ++id) {
    ids.Append(id);
  }
  return ids;
}

int CChoiceListModel::FontOfRow(int row) const {
  return rows_[row].bold ? UI_FONT_BOLD : UI_FONT_NORMAL;
}

}  // namespace tarnwick
