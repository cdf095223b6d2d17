/*
 * Implements a field with an arrow and the popup list that opens from it. A press reaches Open,
 * which sizes the popup, selects the current value in it and shows it. A click on a row closes the
 * popup and sends EVENT_POPUP_ROW_CHOSEN to the field, which reads the row back from the popup,
 * stores its value and notifies. Field and popup share one model, so a row number means the same
 * in both.
 */
#include "dialogs/common/choice_field.h"

#include "gui/desktop/ui_colour.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {
namespace {

constexpr int MIN_FIELD_WIDTH = 40;
constexpr int MIN_POPUP_WIDTH = 240;
constexpr int POPUP_FRAME = 3;

}  // namespace

// The height asked for is ignored; only the field's own counts.
void CArrowField::AdjustRect(int& /*x*/, int& /*y*/, int& width, int& height) {
  width = std::max(width, MIN_FIELD_WIDTH);
  height = height_;
}

void CArrowField::OnLayout() {
  const Rect client = GetClientRect();
  // A square at the right edge: in a client area 100 wide and 20 high, the button runs from x = 80
  // to 100.
  arrow_.Place({client.x1 - client.Height(), client.y0, client.x1, client.y1});
}

void CArrowField::Paint(CCanvas& canvas) {
  canvas.FillRect(GetClientRect(), UiColour(COLOUR_WHITE));
}

void CArrowField::OnEvent(Event& event) {
  if (event.type == EVENT_LEFT_DOWN) Open();
}

void CArrowField::OnChildEvent(CWidget* child, const Event& event) {
  if (child == &arrow_ && event.type == EVENT_CLICKED) Open();
}

CPopupList::CPopupList(CWidget* field, const ObjectRef<CChoiceListModel>& model)
    : CPopupWindow(field->GetDesktop(), 0, false), field_(field), model_(model) {
  list_.SetModel(model);
}

void CPopupList::SelectValue(int32_t value) {
  const int row = model_->RowOfValue(value);
  if (row < 0) return;
  list_.SetSelectedRow(row);
  list_.ScrollToRow(row);
}

void CPopupList::OnEvent(Event& event) {
  CPopupWindow::OnEvent(event);
  const bool for_focus_holder = event.type >= EVENT_KEY_UP && event.type <= EVENT_BLINK;
  // The popup passes keyboard and other focus events on to its list. IsOpen is asked after the
  // base class has handled the event, since that may have closed the popup.
  if (for_focus_holder && IsOpen()) list_.SendEvent(event);
}

void CPopupList::OnChildEvent(CWidget* /*child*/, const Event& event) {
  // Refuses the selection of a separator line.
  if (event.type == EVENT_SELECT_QUERY && model_->IsSeparatorRow(event.Query().row)) {
    event.Query().allow = false;
  } else if (event.type == EVENT_CLICKED) {
    // Closes first and sends last, because the field's handlers may destroy it. The selected row
    // must survive Close, since the field reads it afterwards.
    Close();
    field_->SendEvent(EVENT_POPUP_ROW_CHOSEN, false);
  }
}

// The model must already have its rows, as the first value is read from it here.
CChoiceField::CChoiceField(CWidget* parent, const ObjectRef<CChoiceListModel>& model, Shape shape,
                           int first_row)
    : CArrowField(parent, shape.height),
      model_(model),
      shape_(shape),
      value_(model->ValueOfRow(first_row)) {}

void CChoiceField::SetValue(int32_t value) {
  if (model_->RowOfValue(value) < 0) return;
  value_ = value;
  Repaint();
}

void CChoiceField::Paint(CCanvas& canvas) {
  CArrowField::Paint(canvas);
  const int row = model_->RowOfValue(value_);
  // The value may have lost its row since it was set; the field is then drawn empty. Otherwise the
  // row is centred: rows 18 high in a field of 24 start at y = 3.
  if (row >= 0)
    model_->DrawRow(canvas, row, 0, (GetClientRect().Height() - model_->RowHeight()) >> 1, false);
}

void CChoiceField::OnEvent(Event& event) {
  CArrowField::OnEvent(event);
  if (event.type != EVENT_POPUP_ROW_CHOSEN) return;
  const int row = popup_->GetSelectedRow();
  // Picking the current value again sends no notification.
  if (row < 0 || model_->ValueOfRow(row) == value_) return;
  SetValue(model_->ValueOfRow(row));
  // Stays last, because a handler may destroy the field.
  NotifyValueChanged();
}

void CChoiceField::Open() {
  const Rect field = GetRectOnDesktop();
  const int width = std::max(field.Width(), MIN_POPUP_WIDTH);
  // Four rows of 18 with a limit of ten give 4 * 18 + 3 = 75; more rows than the limit have to be
  // scrolled.
  popup_->SetSize(
      width, std::min(model_->RowCount(), shape_.popup_rows) * model_->RowHeight() + POPUP_FRAME);
  popup_->SelectValue(value_);
  // The popup is placed by its right end. For a field from x = 100 to 160 with a popup 240 wide,
  // popup_at_left gives 339, so that it starts at 100; otherwise the right edges meet and it
  // reaches out to the left.
  popup_->ShowAt(this, shape_.popup_at_left ? field.x0 + width - 1 : field.x1, field.y1 + 1,
                 ALIGN_END_AT, ALIGN_START_AT);
}

}  // namespace tarnwick
