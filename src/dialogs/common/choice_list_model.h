#pragma once

#include "foundation/locale/resource_list.h"
#include "gui/controls/list_model.h"

namespace tarnwick {

// Rows of an icon and a name, each standing for a value: kinds of search or POI categories.
class CChoiceListModel : public CTextListModel {
 public:
  struct Choice {
    int32_t value = 0;
    String text;
    bool bold = false;
  };

  CChoiceListModel();

  int RowCount() const override { return rows_.Count(); }
  String GetRowText(int row) const override { return rows_[row].text; }
  int32_t ValueOfRow(int row) const { return rows_[row].value; }
  // -1 for a value that is not offered.
  int RowOfValue(int32_t value) const;
  bool IsSeparatorRow(int row) const { return row == separator_row_; }

  int RowWidth(int row) const override;
  void DrawRowBackground(CCanvas& canvas, int row, int left, int right, int top,
                         bool selected) const override;
  void DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const override;

 protected:
  // Asked at every drawing, because the icons of the user's categories can change.
  virtual const ResourceBitmap* IconOf(int32_t value) const = 0;

  // With `separate`, a line stands between the groups when both have rows.
  void SetRows(CVector<Choice> first, const CVector<Choice>& second, bool separate);

  // The POI categories by name, those of the user's in bold. The order of `ids` decides between
  // equal names.
  static CVector<Choice> CategoryChoices(const CIntArray& ids);
  // The user's, then the built-in ones.
  static CIntArray AllCategories();

 private:
  int FontOfRow(int row) const;

  CVector<Choice> rows_;
  int separator_row_ = -1;
};

}  // namespace tarnwick
