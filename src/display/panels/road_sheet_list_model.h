#pragma once

#include "engine/road_sheet/road_sheet_step.h"
#include "gui/controls/list_model.h"

namespace tarnwick {

// The lines of a road sheet: several for each step, and the totals after the arrival.
class CRoadSheetListModel : public CTextListModel {
 public:
  void SetSheet(CRoadSheet sheet);
  const CRoadSheetStep& RowStep(int row) const { return *sheet_[rows_[row].step]; }

  int RowCount() const override { return rows_.Count(); }
  String GetRowText(int row) const override;
  int RowWidth(int row) const override;
  void DrawRowBackground(CCanvas& canvas, int row, int left, int right, int top,
                         bool selected) const override;
  void DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const override;

 private:
  enum RowKind { ROW_TIME, ROW_INSTRUCTION, ROW_TEXT, ROW_RULE, ROW_ROAD_NUMBERS, ROW_PLATES };

  struct Row {
    int step = 0;
    RowKind kind = ROW_TEXT;
    String text;  // after the time in a ROW_TIME; in a ROW_PLATES, with bars between the plates
  };

  void AddRowsOfStep(int index);
  void DrawSign(CCanvas& canvas, int x, int y, bool selected) const;
  void DrawPlates(CCanvas& canvas, const String& texts, int x, int y) const;

  CRoadSheet sheet_;
  CVector<Row> rows_;
};

}  // namespace tarnwick
