#pragma once

#include "foundation/containers/sorted_tree.h"
#include "gui/controls/double_click.h"
#include "gui/controls/list_model.h"
#include "gui/desktop/widget.h"

namespace tarnwick {

// The row area of a CListView, which describes its notifications: it paints the rows of a model,
// keeps the selection and follows the mouse.
class CListControl : public CWidget, private CListener {
 public:
  explicit CListControl(CWidget* parent);
  ~CListControl() override;

  void SetModel(ObjectRef<CListModel> model);
  int GetRowCount() const;
  int GetRowHeight() const;
  // Whole rows only, but at least 1.
  int GetVisibleRowCount() const;

  // The setters do not clamp.
  int GetFirstRow() const { return first_row_; }
  void SetFirstRow(int row);
  int GetMaxFirstRow() const;
  int GetScrollX() const { return scroll_x_; }
  void SetScrollX(int x);
  int GetMaxScrollX() const;
  // Of the rows that have been in view since the last reset: the others are never measured.
  int GetContentWidth() const { return widest_ + 1; }

  bool IsMultiSelect() const { return multi_select_; }
  void SetMultiSelect(bool multi_select);
  int GetSelectedRow() const { return selected_row_; }
  void SetSelectedRow(int row);
  bool IsRowSelected(int row) const;
  void SelectRow(int row, bool selected);
  void SetSelectedRows(const CIntArray& rows);

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 private:
  void OnNotify(int code, intptr_t data) override { OnModelChanged(code, static_cast<int>(data)); }
  void OnModelChanged(int code, int row);
  void Reset();
  void DetachModel();
  int LastRowInView() const;
  // True when the widest row grew.
  bool MeasureRowsInView();
  void RefreshRowsInView();

  void OnPress(Point pointer);
  void OnRelease(Point pointer);
  void SelectByUser(int row);
  void DragSelectionTo(int row);

  ObjectRef<CListModel> model_;
  int scroll_x_ = 0;
  int first_row_ = 0;
  int widest_ = 0;
  bool multi_select_ = false;
  CSortedTree<int32_t> selected_rows_;
  int selected_row_ = -1;
  bool tracking_ = false;
  bool drag_selects_ = false;  // the state that a drag gives to the rows it passes
  int drag_row_ = 0;
  DoubleClickDetector double_click_;
};

}  // namespace tarnwick
