#include "gui/desktop/popup_menu.h"

#include <algorithm>

#include "gui/desktop/bevel.h"
#include "gui/graphics/canvas.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr int COMMAND_HEIGHT = 19;
constexpr int SEPARATOR_HEIGHT = 8;
constexpr int SEPARATOR_LINE_Y = 3;
constexpr int LABEL_MARGIN = 20;

bool IsSeparator(const CMenuItem& item) { return item.GetKind() == MENU_ITEM_SEPARATOR; }
int RowHeight(const CMenuItem& item) {
  return IsSeparator(item) ? SEPARATOR_HEIGHT : COMMAND_HEIGHT;
}

void PaintCommand(CCanvas& canvas, const CMenuItem& item, const Rect& row, bool hot) {
  const auto draw_label = [&](int shift, UiColourIndex colour) {
    const int y = row.y0 + ((row.Height() - TextHeight(UI_FONT_NORMAL)) >> 1);
    DrawUiText(canvas, UI_FONT_NORMAL, item.GetText(), row.x0 + LABEL_MARGIN + shift, y + shift,
               UiColour(colour));
  };
  if (hot) {
    canvas.FillRect(row, UiColour(COLOUR_SELECTION));
    draw_label(0, item.IsEnabled() ? COLOUR_WHITE : COLOUR_FACE);
  } else if (item.IsEnabled()) {
    draw_label(0, COLOUR_BLACK);
  } else {
    draw_label(1, COLOUR_WHITE);
    draw_label(0, COLOUR_SHADOW);
  }
}

}  // namespace

void CMenuItem::SetText(const String& text) {
  if (text == text_) return;
  text_ = text;
  if (menu_) menu_->Layout();
}

void CMenuItem::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (menu_) menu_->Repaint();
}

ObjectRef<CMenuItem> CPopupMenu::InsertItem(int index, const String& text, int command_id) {
  return Insert(index, new CMenuItem(this, text, command_id));
}

ObjectRef<CMenuItem> CPopupMenu::InsertSeparator(int index) {
  return Insert(index, new CMenuItem(this));
}

ObjectRef<CMenuItem> CPopupMenu::Insert(int index, ObjectRef<CMenuItem> item) {
  items_.InsertAt(index, item);
  if (hot_ >= index) ++hot_;
  Layout();
  return item;
}

void CPopupMenu::RemoveAll() {
  ReleaseItems();
  Layout();
}

void CPopupMenu::ReleaseItems() {
  for (const ObjectRef<CMenuItem>& item : items_) item->menu_ = nullptr;
  items_.Clear();
  hot_ = -1;
}

int CPopupMenu::HitTest(Point point) const {
  if (!PointInRect(point, GetClientRect())) return -1;
  int bottom = 0;
  for (int row = 0; row < items_.Count(); ++row) {
    bottom += RowHeight(*items_[row]);
    if (point.y < bottom) return IsSeparator(*items_[row]) ? -1 : row;
  }
  return -1;
}

void CPopupMenu::Layout() {
  int widest = 0;
  int height = 0;
  for (const ObjectRef<CMenuItem>& item : items_) {
    widest = std::max(widest, TextWidth(UI_FONT_NORMAL, item->GetText()));
    height += RowHeight(*item);
  }
  const RepaintLock lock(this);
  SetSize(widest + 2 * (LABEL_MARGIN + GetBorderWidth()), height + 2 * GetBorderWidth());
  Invalidate();
}

void CPopupMenu::Close() {
  const KeepAlive alive(this);
  hot_ = -1;
  Dismiss();
  if (GetTarget()) GetTarget()->SendEvent({EVENT_MENU_CLOSED, this}, false);
}

void CPopupMenu::Paint(CCanvas& canvas) {
  const Rect client = GetClientRect();
  canvas.FillRect(client, UiColour(COLOUR_FACE));
  int top = client.y0;
  for (int row = 0; row < items_.Count(); ++row) {
    const CMenuItem& item = *items_[row];
    if (IsSeparator(item)) {
      DrawEtchedHLine(canvas, client.x0, top + SEPARATOR_LINE_Y, client.Width());
    } else {
      const Rect area = Rect::FromSize(client.x0, top, client.Width(), COMMAND_HEIGHT);
      PaintCommand(canvas, item, area, row == hot_);
    }
    top += RowHeight(item);
  }
}

void CPopupMenu::OnEvent(Event& event) {
  if (event.IsButtonUp()) {
    ChooseHotRow();
  } else if (event.type == EVENT_MOUSE_MOVE ||
             (event.IsButtonDown() && PointInRect(event.Position(), GetClientRect()))) {
    SetHotRow(HitTest(event.Position()));
  } else {
    CPopup::OnEvent(event);
  }
}

void CPopupMenu::SetHotRow(int row) {
  if (row == hot_) return;
  hot_ = row;
  Repaint();
}

void CPopupMenu::ChooseHotRow() {
  if (hot_ < 0 || !items_[hot_]->IsEnabled()) return;
  const int command_id = items_[hot_]->GetCommandId();
  CWidget* target = GetTarget();
  if (!target) return Close();
  target->WhileAlive([&] {
    Close();
    target->SendEvent({EVENT_MENU_COMMAND, command_id}, false);
  });
}

}  // namespace tarnwick
