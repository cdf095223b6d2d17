#pragma once

#include <array>

#include "gui/controls/list_control.h"
#include "gui/controls/scroll_bar.h"

namespace tarnwick {

// A scrolled list over a CListModel. Keys and the wheel scroll it once it has been given the focus;
// only the mouse selects. The setters send nothing. A click on a row tells the parent, in order:
//
//   on the press    EVENT_ROW_CLICK_QUERY    with the row and the place within its content
//                   EVENT_SELECT_QUERY       with the row; in single selection, on another row
//                   EVENT_SELECTION_CHANGED  also during a drag in multiple selection
//   on the release  EVENT_CLICKED
//                   EVENT_DOUBLE_CLICKED     when the previous release was a moment ago
//                   EVENT_ROW_CLICKED        in single selection, with the row under the pointer,
//                                            or the row count below the last row
//
// Each mouse event of the row area follows the notifications that it caused.
class CListView : public CWidget {
 public:
  // With `auto_hide` a scroll bar shows only while it is needed.
  explicit CListView(CWidget* parent, WidgetFlags flags = WIDGET_BORDER_SUNKEN,
                     bool auto_hide = true);

  // Another model resets scrolling and selection.
  void SetModel(ObjectRef<CListModel> model) { list_.SetModel(std::move(model)); }
  int GetRowCount() const { return list_.GetRowCount(); }
  int GetRowHeight() const { return list_.GetRowHeight(); }
  int GetVisibleRowCount() const { return list_.GetVisibleRowCount(); }

  // The row of single selection, -1 for none. Setting it does not scroll.
  int GetSelectedRow() const { return list_.GetSelectedRow(); }
  void SetSelectedRow(int row) { list_.SetSelectedRow(row); }
  void SetMultiSelect(bool multi_select) { list_.SetMultiSelect(multi_select); }
  bool IsRowSelected(int row) const { return list_.IsRowSelected(row); }
  void SelectRow(int row, bool selected) { list_.SelectRow(row, selected); }
  // In multiple selection only.
  void SetSelectedRows(const CIntArray& rows) { list_.SetSelectedRows(rows); }
  std::array<bool, 4> GetFirstFourSelections() const;

  int GetFirstRow() const { return list_.GetFirstRow(); }
  int GetMaxFirstRow() const { return list_.GetMaxFirstRow(); }
  // Brings the row as near to the top as it goes.
  void ScrollToRow(int row);
  // Brings a row that is out of view to the middle.
  void EnsureRowVisible(int row);
  int GetScrollX() const { return list_.GetScrollX(); }
  int GetMaxScrollX() const { return list_.GetMaxScrollX(); }
  void SetScrollX(int x);

  void OnLayout() override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void PlaceChildren();
  void SyncBars();
  void OnKeyDown(int key);
  void OnListEvent(const Event& event);

  CScrollBar horizontal_bar_{this, true};
  CScrollBar vertical_bar_{this, false};
  CListControl list_{this};
  bool auto_hide_;
};

// A list view of its own texts. Every change but SetItem clears the selection and scrolls back.
class CStringListView : public CListView {
 public:
  explicit CStringListView(CWidget* parent, WidgetFlags flags = WIDGET_BORDER_SUNKEN,
                           bool auto_hide = true);

  String GetItem(int row) const { return items_->GetRowText(row); }
  void SetItem(int row, const String& text) { items_->SetItem(row, text); }
  void AddItem(const String& text) { items_->AddItem(text); }
  void Clear() { items_->Clear(); }
  void SetItems(CStringArray items) { items_->SetItems(std::move(items)); }

 private:
  ObjectRef<CStringListModel> items_ = MakeRef<CStringListModel>();
};

}  // namespace tarnwick
