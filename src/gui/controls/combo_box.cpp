/*
 * Shows the selected item in a field of fixed height, with an arrow button that opens the list.
 * Items and selection live only in the rows of the drop-down, so each method reads or changes them
 * there and repaints the field.
 */
#include "gui/controls/combo_box.h"

#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr int HEIGHT = 21;
constexpr int MIN_WIDTH = 40;
constexpr int ARROW_WIDTH = 17;

}  // namespace

CComboBox::CComboBox(CWidget* parent, CStringArray items) : CWidget(parent, WIDGET_BORDER_SUNKEN) {
  drop_down_->Rows().SetItems(std::move(items));
  SetHeight(HEIGHT);
}

void CComboBox::AddItem(const String& text) {
  drop_down_->Rows().AddItem(text);
  Repaint();
}

void CComboBox::Clear() {
  drop_down_->Rows().Clear();
  Repaint();
}

void CComboBox::SetSelection(int index) {
  // Any index out of range clears the selection: with 3 items, both 3 and -5 become -1.
  if (index < 0 || index >= drop_down_->Rows().GetRowCount()) index = -1;
  if (index == GetSelection()) return;
  drop_down_->Rows().SetSelectedRow(index);
  Repaint();
}

void CComboBox::AdjustRect(int& /*x*/, int& /*y*/, int& width, int& height) {
  width = std::max(width, MIN_WIDTH);
  height = HEIGHT;
}

void CComboBox::OnLayout() {
  const Rect client = GetClientRect();
  // Flush with the right edge: in a client area 100 wide the arrow starts at 83.
  arrow_.Place(client.Width() - ARROW_WIDTH, 0, ARROW_WIDTH, client.Height());
}

void CComboBox::Paint(CCanvas& canvas) {
  canvas.FillRect(GetClientRect(), UiColour(COLOUR_WHITE));
  if (GetSelection() < 0) return;
  DrawUiText(canvas, UI_FONT_NORMAL, drop_down_->Rows().GetItem(GetSelection()), 1, 1,
             UiColour(COLOUR_BLACK));
}

void CComboBox::OnEvent(Event& event) {
  // The field opens the list as soon as the button goes down, the arrow only on its click event.
  if (event.type == EVENT_LEFT_DOWN) drop_down_->Open();
  if (event.type == EVENT_SELECTION_CHANGED) Repaint();
}

void CComboBox::OnChildEvent(CWidget* child, const Event& event) {
  if (child == &arrow_ && event.type == EVENT_CLICKED) drop_down_->Open();
}

}  // namespace tarnwick
