#include "gui/controls/drop_down_list.h"

namespace tarnwick {

CDropDownList::CDropDownList(CWidget* owner)
    : CPopupWindow(owner->GetDesktop(), 0, false), owner_(owner) {
  list_.SetVisible(true);
  SetHeight(FittingHeight());
}

int CDropDownList::FittingHeight() const {
  const int rows = std::max(std::min(list_.GetRowCount(), visible_rows_), 1);
  return rows * list_.GetRowHeight() + 2 * list_.GetBorderWidth();
}

void CDropDownList::SetVisibleRows(int rows) {
  visible_rows_ = rows;
  SetHeight(FittingHeight());
}

void CDropDownList::Open() {
  const Rect field = owner_->GetRectOnDesktop();
  SetSize(field.Width(), FittingHeight());
  list_.EnsureRowVisible(list_.GetSelectedRow());

  const int room_below = GetDesktopRect().y1 - field.y1;
  const bool above = GetHeight() > room_below && field.y0 >= room_below;
  ShowAt(nullptr, field.x0, above ? field.y0 - GetHeight() : field.y1 + 1, ALIGN_EXACT,
         ALIGN_EXACT);
}

void CDropDownList::AdjustRect(int& /*x*/, int& /*y*/, int& /*width*/, int& height) {
  height = FittingHeight();
}

void CDropDownList::OnLayout() { list_.SetRect(GetClientRect()); }

void CDropDownList::OnEvent(Event& event) {
  CPopupWindow::OnEvent(event);
  const bool for_focus_holder = event.type >= EVENT_KEY_UP && event.type <= EVENT_BLINK;
  if (for_focus_holder && IsOpen()) list_.SendEvent(event);
}

void CDropDownList::OnChildEvent(CWidget* /*child*/, const Event& event) {
  if (event.type == EVENT_CLICKED) Close();
  if (event.type == EVENT_SELECTION_CHANGED) owner_->SendEvent(event);
}

}  // namespace tarnwick
