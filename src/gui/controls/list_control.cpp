#include "gui/controls/list_control.h"

namespace tarnwick {
namespace {

constexpr int ROW_HEIGHT_WITHOUT_MODEL = 10;
constexpr int RIGHT_MARGIN = 2;

}  // namespace

CListControl::CListControl(CWidget* parent) : CWidget(parent) {}

CListControl::~CListControl() { DetachModel(); }

void CListControl::SetModel(ObjectRef<CListModel> model) {
  if (model == model_) return;
  DetachModel();
  model_ = std::move(model);
  if (model_) model_->SetListener(this);
  Reset();
}

void CListControl::DetachModel() {
  // Another list may have taken the model over since.
  if (model_ && model_->GetListener() == this) model_->SetListener(nullptr);
}

int CListControl::GetRowCount() const { return model_ ? model_->RowCount() : 0; }

int CListControl::GetRowHeight() const {
  return model_ ? model_->RowHeight() : ROW_HEIGHT_WITHOUT_MODEL;
}

int CListControl::GetVisibleRowCount() const {
  return std::max(GetClientRect().Height() / GetRowHeight(), 1);
}

int CListControl::GetMaxFirstRow() const {
  return std::max(GetRowCount() - GetVisibleRowCount(), 0);
}

int CListControl::GetMaxScrollX() const {
  return std::max(GetContentWidth() - GetClientRect().Width(), 0);
}

// A row that shows only in part counts, and so does room below the last row.
int CListControl::LastRowInView() const { return first_row_ + GetClientRect().y1 / GetRowHeight(); }

void CListControl::SetFirstRow(int row) {
  if (std::exchange(first_row_, row) != row) RefreshRowsInView();
}

void CListControl::SetScrollX(int x) {
  if (std::exchange(scroll_x_, x) != x) Repaint();
}

void CListControl::SetMultiSelect(bool multi_select) {
  if (std::exchange(multi_select_, multi_select) == multi_select) return;
  selected_rows_.Clear();
  Repaint();
}

void CListControl::SetSelectedRow(int row) {
  if (std::exchange(selected_row_, row) != row) Repaint();
}

bool CListControl::IsRowSelected(int row) const {
  return multi_select_ ? selected_rows_.Contains(row) : row == selected_row_;
}

void CListControl::SelectRow(int row, bool selected) {
  if (IsRowSelected(row) == selected) return;
  if (!multi_select_) {
    selected_row_ = selected ? row : -1;
  } else if (selected) {
    selected_rows_.Insert(row);
  } else {
    selected_rows_.Remove(row);
  }
  Repaint();
}

void CListControl::SetSelectedRows(const CIntArray& rows) {
  selected_rows_.Clear();
  for (const int row : rows) selected_rows_.Insert(row);
  Repaint();
}

void CListControl::OnModelChanged(int code, int row) {
  if (code == LIST_MODEL_RESET) {
    Reset();
  } else if (row >= first_row_ && row <= LastRowInView()) {
    RefreshRowsInView();
  }
}

void CListControl::Reset() {
  const RepaintLock lock(this);
  scroll_x_ = 0;
  first_row_ = 0;
  widest_ = 0;
  selected_row_ = -1;
  selected_rows_.Clear();
  Repaint();
  MeasureRowsInView();
  NotifyParent(EVENT_LIST_RESET);
}

bool CListControl::MeasureRowsInView() {
  const int last = std::min(LastRowInView(), GetRowCount() - 1);
  int widest_row = 0;
  for (int row = first_row_; row <= last; ++row) {
    widest_row = std::max(widest_row, model_->RowWidth(row));
  }
  if (widest_row + RIGHT_MARGIN <= widest_) return false;
  widest_ = widest_row + RIGHT_MARGIN;
  return true;
}

void CListControl::RefreshRowsInView() {
  const RepaintLock lock(this);
  Repaint();
  if (MeasureRowsInView()) NotifyParent(EVENT_LIST_WIDTH_CHANGED);
}

// The view that sizes the list reads the width afterwards, so it needs no notification.
void CListControl::OnLayout() { MeasureRowsInView(); }

void CListControl::Paint(CCanvas& canvas) {
  const Rect client = GetClientRect();
  const int last = std::min(LastRowInView(), GetRowCount() - 1);
  int y = 0;
  for (int row = first_row_; row <= last; ++row, y += GetRowHeight()) {
    const bool selected = IsRowSelected(row);
    model_->DrawRowBackground(canvas, row, client.x0, client.x1, y, selected);
    model_->DrawRow(canvas, row, -scroll_x_, y, selected);
  }
  if (y <= client.y1) canvas.FillRect({client.x0, y, client.x1, client.y1}, UiColour(COLOUR_WHITE));
}

void CListControl::OnEvent(Event& event) {
  switch (event.type) {
    case EVENT_LEFT_DOWN: OnPress(event.Position()); break;
    case EVENT_LEFT_UP: OnRelease(event.Position()); break;
    case EVENT_CAPTURE_LOST: tracking_ = false; break;
    case EVENT_MOUSE_MOVE:
      if (tracking_ && multi_select_) {
        const int y = std::clamp(event.Position().y, 0, GetClientRect().y1);
        DragSelectionTo(first_row_ + y / GetRowHeight());
      }
      break;
    default: break;
  }
}

void CListControl::OnPress(Point pointer) {
  const int row = first_row_ + pointer.y / GetRowHeight();
  if (row < 0 || row >= GetRowCount()) return;
  EventQuery query = {row, {pointer.x + scroll_x_, pointer.y % GetRowHeight()}};
  NotifyParent({EVENT_ROW_CLICK_QUERY, &query});
  if (!query.allow) return;

  if (multi_select_) {
    drag_selects_ = !IsRowSelected(row);
    drag_row_ = row;
    DragSelectionTo(row);
  } else {
    SelectByUser(row);
  }
  SetCapture();
  tracking_ = true;
}

void CListControl::OnRelease(Point pointer) {
  if (!std::exchange(tracking_, false)) return;
  ReleaseCapture();
  // Timed before the handlers run, which may take long.
  const bool double_click = double_click_.Click();
  NotifyClicked();
  if (double_click) NotifyParent(EVENT_DOUBLE_CLICKED);
  if (multi_select_) return;
  const int in_view = std::clamp(pointer.y / GetRowHeight(), -1, GetVisibleRowCount());
  SendEvent({EVENT_ROW_CLICKED, std::clamp(first_row_ + in_view, 0, GetRowCount())});
}

void CListControl::SelectByUser(int row) {
  if (row == selected_row_) return;
  EventQuery query = {row};
  NotifyParent({EVENT_SELECT_QUERY, &query});
  // A handler may have replaced the rows.
  if (!query.allow || row >= GetRowCount()) return;
  SetSelectedRow(row);
  NotifyParent(EVENT_SELECTION_CHANGED);
}

void CListControl::DragSelectionTo(int row) {
  const int from = std::exchange(drag_row_, row);
  const int last = std::min(std::max(from, row), GetRowCount() - 1);
  const int count_before = selected_rows_.Count();
  {
    const RepaintLock lock(this);
    for (int passed = std::min(from, row); passed <= last; ++passed) {
      SelectRow(passed, drag_selects_);
    }
  }
  if (selected_rows_.Count() != count_before) NotifyParent(EVENT_SELECTION_CHANGED);
}

}  // namespace tarnwick
