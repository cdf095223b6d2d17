#include "gui/controls/list_model.h"

#include "gui/desktop/ui_colour.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr int TEXT_MARGIN = 2;

}  // namespace

void CListModel::NotifyRowChanged(int row) {
  if (listener_) listener_->OnNotify(LIST_MODEL_ROW_CHANGED, row);
}

void CListModel::NotifyChanged() {
  if (listener_) listener_->OnNotify(LIST_MODEL_RESET, 0);
}

CTextListModel::CTextListModel(int min_row_height)
    : row_height_(std::max(TextHeight(UI_FONT_NORMAL), min_row_height)) {}

int CTextListModel::RowWidth(int row) const {
  return TEXT_MARGIN + TextWidth(UI_FONT_NORMAL, GetRowText(row));
}

void CTextListModel::DrawRowBackground(CCanvas& canvas, int /*row*/, int left, int right, int top,
                                       bool selected) const {
  canvas.FillRectLTRB(left, top, right, top + row_height_ - 1, BackgroundColour(selected));
}

void CTextListModel::DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const {
  DrawTextCell(canvas, GetRowText(row), x, y, BackgroundColour(selected), TextColour(selected));
}

Colour CTextListModel::BackgroundColour(bool selected) {
  return UiColour(selected ? COLOUR_SELECTION : COLOUR_WHITE);
}

Colour CTextListModel::TextColour(bool selected) {
  return UiColour(selected ? COLOUR_WHITE : COLOUR_BLACK);
}

void CTextListModel::DrawTextCell(CCanvas& canvas, const String& text, int x, int y,
                                  Colour background, Colour colour) const {
  const TextSize size = MeasureUiText(UI_FONT_NORMAL, text);
  canvas.FillRect(Rect::FromSize(x, y, size.width + 2 * TEXT_MARGIN, row_height_), background);
  DrawUiText(canvas, UI_FONT_NORMAL, text, x + TEXT_MARGIN, y + ((row_height_ - size.height) >> 1),
             colour);
}

void CStringListModel::SetItem(int row, const String& text) {
  items_[row] = text;
  NotifyRowChanged(row);
}

void CStringListModel::AddItem(const String& text) {
  items_.Append(text);
  NotifyChanged();
}

void CStringListModel::SetItems(CStringArray items) {
  items_ = std::move(items);
  NotifyChanged();
}

}  // namespace tarnwick
