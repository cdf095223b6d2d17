#include "gui/desktop/menu_bar.h"

#include "gui/desktop/bevel.h"
#include "gui/graphics/canvas.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr int BAR_PAD_X = 4;
constexpr int BAR_PAD_Y = 3;
constexpr int BAR_GAP = 4;
// From the outside of a menu bar window to its bar.
constexpr int WINDOW_INSET = 4;

}  // namespace

CMenuStrip::CMenuStrip(CWidget* parent, int pad_x, int pad_y, int gap, int margin)
    : CWidget(parent), pad_x_(pad_x), pad_y_(pad_y), gap_(gap), margin_(margin) {
  SetHeight(LineHeight());
}

int CMenuStrip::LineHeight() const { return TextHeight(UI_FONT_NORMAL) + 2 * pad_y_; }

void CMenuStrip::AddItem(const String& title) {
  const int x = item_rects_.IsEmpty() ? 0 : item_rects_.Last().x1 + gap_ - 1;
  const int width = TextWidth(UI_FONT_NORMAL, title) + 2 * pad_x_;
  titles_.Append(title);
  item_rects_.Append(Rect::FromSize(x, 0, width, LineHeight()));
}

void CMenuStrip::SetItems(const CStringArray& titles) {
  titles_.Clear();
  item_rects_.Clear();
  for (const String& title : titles) AddItem(title);
  SetHotItem(-1);
}

Rect CMenuStrip::ItemRect(int index) const {
  const Rect& rect = item_rects_[index];
  return rect.Moved(margin_, (WidgetClientHeight(*this) - rect.Height()) / 2);
}

int CMenuStrip::HitTest(Point point) const {
  for (int index = 0; index < titles_.Count(); ++index) {
    if (PointInRect(point, ItemRect(index))) return index;
  }
  return -1;
}

void CMenuStrip::SetHotItem(int index) {
  hot_ = index;
  Repaint();
}

int CMenuStrip::TotalWidth() const {
  return 2 * margin_ + (item_rects_.IsEmpty() ? 0 : item_rects_.Last().x1 + 1);
}

void CMenuStrip::AdjustRect(int& /*x*/, int& /*y*/, int& /*width*/, int& height) {
  height = LineHeight();
}

void CMenuStrip::Paint(CCanvas& canvas) {
  canvas.FillRect(GetClientRect(), UiColour(COLOUR_FACE));
  for (int index = 0; index < titles_.Count(); ++index) {
    const Rect rect = ItemRect(index);
    if (index == hot_) DrawBevel(canvas, rect, {.outer = BEVEL_SUNKEN});
    DrawUiText(canvas, UI_FONT_NORMAL, titles_[index], rect.x0 + pad_x_, rect.y0 + pad_y_,
               UiColour(COLOUR_BLACK));
  }
}

void CMenuStrip::OnEvent(Event& event) {
  if (event.type != EVENT_LEFT_DOWN) return;
  const int index = HitTest(event.Position());
  if (index < 0) return;
  SetHotItem(index);
  NotifyClicked();
}

CMenuBar::CMenuBar(CWidget* parent)
    : CWidget(parent), strip_(this, BAR_PAD_X, BAR_PAD_Y, BAR_GAP, 0) {
  strip_.SetVisible(true);
  SetHeight(strip_.GetHeight());
}

void CMenuBar::SetMenus(const CStringArray& titles, const CRefArray<CPopupMenu>& menus) {
  TW_ASSERT(titles.Count() == menus.Count());
  if (last_opened_ >= 0 && menus_[last_opened_]->IsOpen()) menus_[last_opened_]->Close();
  last_opened_ = -1;
  menus_ = menus;
  strip_.SetItems(titles);
}

void CMenuBar::ReopenMenu() {
  if (last_opened_ < 0) return;
  strip_.SetHotItem(last_opened_);
  const Rect title = strip_.ClientRectToDesktop(strip_.ItemRect(last_opened_));
  menus_[last_opened_]->ShowAt(this, title.x0, title.y1 + 1);
}

void CMenuBar::AdjustRect(int& /*x*/, int& /*y*/, int& /*width*/, int& height) {
  height = strip_.GetHeight();
}

void CMenuBar::OnLayout() { strip_.SetRect(GetClientRect()); }

void CMenuBar::OnEvent(Event& event) {
  if (event.type == EVENT_MENU_CLOSED) {
    strip_.SetHotItem(-1);
  } else if (GetParent() &&
             (event.type == EVENT_MENU_COMMAND || event.type >= FIRST_PRIVATE_EVENT)) {
    GetParent()->SendEvent(event, event.type != EVENT_MENU_COMMAND);
  }
}

void CMenuBar::OnChildEvent(CWidget* child, const Event& event) {
  if (child != &strip_ || event.type != EVENT_CLICKED) return;
  last_opened_ = strip_.GetHotItem();
  ReopenMenu();
}

CMenuBarWindow::CMenuBarWindow(CDesktop* desktop)
    : CPopupWindow(desktop, WIDGET_BORDER_DOUBLE, true) {
  bar_.SetVisible(true);
  SetHeight(bar_.GetHeight() + 2 * WINDOW_INSET);
}

void CMenuBarWindow::AdjustRect(int& /*x*/, int& /*y*/, int& /*width*/, int& height) {
  height = bar_.GetHeight() + 2 * WINDOW_INSET;
}

void CMenuBarWindow::OnLayout() {
  bar_.SetRect(GetClientRect().Grown(GetBorderWidth() - WINDOW_INSET));
}

void CMenuBarWindow::OnEvent(Event& event) {
  CPopupWindow::OnEvent(event);
  if (event.type == EVENT_ACTIVATED && !reopened_) {
    reopened_ = true;
    bar_.ReopenMenu();
  } else if (event.type == EVENT_POPUP_CLOSED) {
    reopened_ = false;
  } else if (event.type == EVENT_MENU_COMMAND || event.type >= FIRST_PRIVATE_EVENT) {
    if (event.type == EVENT_MENU_COMMAND) Close();
    if (GetTarget()) GetTarget()->SendEvent(event);
  }
}

}  // namespace tarnwick
