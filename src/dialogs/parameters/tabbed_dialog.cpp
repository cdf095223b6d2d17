#include "dialogs/parameters/tabbed_dialog.h"

#include <algorithm>

#include "foundation/locale/messages.h"
#include "gui/services/dialog_layout.h"

namespace tarnwick {
namespace {

constexpr int DIALOG_WIDTH = 240;
constexpr int DIALOG_HEIGHT = 320;
constexpr int BUTTON_GAP = 4;
constexpr int FIELD_TEXT_OFFSET = 3;

}  // namespace

void CPageTabs::SetPages(std::initializer_list<Page> pages) {
  for (const Page& page : pages) {
    bar_.AddPage(page.widget, page.caption);
    pages_.Append(page.widget);
  }
  bar_.SelectPage(kept_page_);
}

void CPageTabs::OnEvent(Event& event) {
  if (pages_.IsEmpty()) return;
  if (event.type == EVENT_VALUE_CHANGED) kept_page_ = bar_.GetSelectedPage();
  if (event.type == EVENT_VALUE_CHANGED || event.type == EVENT_FOCUS_GAINED) {
    pages_[bar_.GetSelectedPage()]->SetFocus();
  }
}

CTabbedDialog::CTabbedDialog(const String& caption, bool with_cancel)
    : with_cancel_(with_cancel), ok_(this, Message(MSG_OK)), cancel_(this, Message(MSG_CANCEL)) {
  SetCaption(caption);
}

void CTabbedDialog::SetTabs(CPageTabs& tabs) {
  tabs_ = &tabs;
  CentreInWorkArea(DIALOG_WIDTH, DIALOG_HEIGHT);
}

void CTabbedDialog::OnLayout() {
  const Rect client = GetClientRect();
  const int row_width = with_cancel_ ? 2 * BUTTON_WIDTH + BUTTON_GAP : BUTTON_WIDTH;
  const int left = (client.Width() - row_width) / 2;
  const int top = std::max(client.y1 - BUTTON_HEIGHT - 1, BUTTON_HEIGHT - 1);
  ok_.Place(left, top, BUTTON_WIDTH, BUTTON_HEIGHT);
  if (with_cancel_)
    cancel_.Place(left + BUTTON_WIDTH + BUTTON_GAP, top, BUTTON_WIDTH, BUTTON_HEIGHT);
  if (tabs_) tabs_->Place({0, 0, client.x1, top - BUTTON_GAP});
}

void CTabbedDialog::OnEvent(Event& event) {
  CDialog::OnEvent(event);
  if (tabs_ && (event.type == EVENT_FOCUS_GAINED || event.type == EVENT_ACTIVATED)) {
    tabs_->SetFocus();
  }
}

void CTabbedDialog::OnChildEvent(CWidget* child, const Event& event) {
  if (event.type != EVENT_CLICKED) return;
  if (child == &ok_) Accept();
  if (child == &cancel_) Close();
}

CStringArray MessageList(std::initializer_list<int> messages) {
  CStringArray texts;
  for (const int message : messages) texts.Append(Message(message));
  return texts;
}

void DrawFieldLabel(CCanvas& canvas, int message, int x, int y) {
  DrawUiText(canvas, UI_FONT_BOLD, Message(message) + ":", x, y, RGB565_BLACK);
}

void DrawFieldLabel(CCanvas& canvas, int message, int x, const CWidget& field) {
  DrawFieldLabel(canvas, message, x, field.GetRect().y0 + FIELD_TEXT_OFFSET);
}

}  // namespace tarnwick
