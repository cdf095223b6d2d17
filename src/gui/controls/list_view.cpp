/*
 * Keeps a list and its two scroll bars at the same scroll offsets. The list holds the offsets:
 * code, keys and the wheel set the bar and then the list, while a bar moved by the user reports
 * here and only the list follows. A layout first settles which bars show and how large the list
 * is, then fits the offsets to the new limits. It runs again when the list reports a reset or a
 * new content width.
 */
#include "gui/controls/list_view.h"

#include "gui/controls/query.h"
#include "platform/window/keys.h"

namespace tarnwick {
namespace {

// A bar with nothing to scroll is disabled.
void SyncBar(CScrollBar& bar, int position, int range, int page) {
  bar.SetEnabled(range > page);
  // Raising the range to the page makes the bar's largest position 0 when everything fits: 3 rows
  // on a page of 10 give a range of 10.
  bar.SetRange(position, std::max(range, page), page);
}

}  // namespace

CListView::CListView(CWidget* parent, WidgetFlags flags, bool auto_hide)
    : CWidget(parent, flags), auto_hide_(auto_hide) {
  CListView::OnLayout();
}

std::array<bool, 4> CListView::GetFirstFourSelections() const {
  return {IsRowSelected(0), IsRowSelected(1), IsRowSelected(2), IsRowSelected(3)};
}

void CListView::ScrollToRow(int row) {
  const RepaintLock lock(this);
  row = std::clamp(row, 0, GetMaxFirstRow());
  vertical_bar_.SetPosition(row);
  list_.SetFirstRow(row);
}

void CListView::EnsureRowVisible(int row) {
  const int visible = GetVisibleRowCount();
  if (row >= GetFirstRow() && row < GetFirstRow() + visible) return;
  // With 10 rows visible, row 50 gives a first row of 46 and lands on the fifth line. With 1
  // visible the formula would give row + 1 and scroll past the row. ScrollToRow clamps the result
  // near either end.
  ScrollToRow(visible > 1 ? row - (visible >> 1) + 1 : row);
}

void CListView::SetScrollX(int x) {
  const RepaintLock lock(this);
  x = std::clamp(x, 0, GetMaxScrollX());
  horizontal_bar_.SetPosition(x);
  list_.SetScrollX(x);
}

void CListView::OnLayout() {
  const RepaintLock lock(this);
  PlaceChildren();
  SyncBars();
}

void CListView::PlaceChildren() {
  constexpr int BAR = CScrollBar::THICKNESS;
  const Rect client = GetClientRect();
  bool vertical = !auto_hide_;
  bool horizontal = !auto_hide_;
  // Each bar takes room from the rows, and may so call for the other.
  for (;;) {
    // There are at most three passes, since each further one needs a bar that was still off, and
    // no pass turns a bar off.
    list_.Place({0, 0, std::max(client.x1 - (vertical ? BAR : 0), 0),
                 std::max(client.y1 - (horizontal ? BAR : 0), 0)});
    if (!vertical && GetMaxFirstRow() > 0) {
      vertical = true;
    } else if (!horizontal && GetMaxScrollX() > 0) {
      horizontal = true;
    } else {
      break;
    }
  }

  const Rect rows = list_.GetRect();
  // Rect corners are inclusive, hence the + 1. With client.x1 at 99 the rows end at 83 and the bar
  // covers 84 to 99.
  vertical_bar_.SetGeometry(rows.x1 + 1, 0, BAR, rows.Height());
  vertical_bar_.SetVisible(vertical);
  horizontal_bar_.SetGeometry(0, rows.y1 + 1, rows.Width(), BAR);
  horizontal_bar_.SetVisible(horizontal);
}

void CListView::SyncBars() {
  // Clamped here because a larger view or fewer rows can lower the limits, and SetRange takes a
  // position as it is.
  const int x = std::min(GetScrollX(), GetMaxScrollX());
  SyncBar(horizontal_bar_, x, list_.GetContentWidth(), list_.GetWidth());
  list_.SetScrollX(x);

  const int first_row = std::min(GetFirstRow(), GetMaxFirstRow());
  SyncBar(vertical_bar_, first_row, GetRowCount(), GetVisibleRowCount());
  // Last, because it may bring a wider row into view and so lay the view out again.
  list_.SetFirstRow(first_row);
}

void CListView::OnEvent(Event& event) {
  if (event.type == EVENT_KEY_DOWN) OnKeyDown(event.Value());
  // Only the sign counts: one event moves one row, however large its value.
  if (event.type == EVENT_WHEEL) ScrollToRow(GetFirstRow() + (event.Value() < 0 ? 1 : -1));
}

void CListView::OnKeyDown(int key) {
  // One row less than fits, so that a row of the old page stays in view. At least 1, so that the
  // keys still move a very low list.
  const int page = std::max(GetVisibleRowCount() - 1, 1);
  switch (key) {
    case KEY_PAGE_UP: ScrollToRow(GetFirstRow() - page); break;
    case KEY_PAGE_DOWN: ScrollToRow(GetFirstRow() + page); break;
    case KEY_UP: ScrollToRow(GetFirstRow() - 1); break;
    case KEY_DOWN: ScrollToRow(GetFirstRow() + 1); break;
    case KEY_LEFT: SetScrollX(GetScrollX() - 1); break;
    case KEY_RIGHT: SetScrollX(GetScrollX() + 1); break;
    default: break;
  }
}

void CListView::OnChildEvent(CWidget* child, const Event& event) {
  if (child == &list_) {
    OnListEvent(event);
  } else if (event.type == EVENT_VALUE_CHANGED) {
    if (child == &horizontal_bar_) list_.SetScrollX(horizontal_bar_.GetPosition());
    if (child == &vertical_bar_) list_.SetFirstRow(vertical_bar_.GetPosition());
  }
}

void CListView::OnListEvent(const Event& event) {
  switch (event.type) {
    case EVENT_CLICKED:
    case EVENT_ROW_CLICKED:
    case EVENT_SELECTION_CHANGED:
    case EVENT_DOUBLE_CLICKED: SendEvent(event); break;
    case EVENT_ROW_CLICK_QUERY:
    case EVENT_SELECT_QUERY: AskSelfThenParent(*this, event); break;
    case EVENT_LIST_RESET:
    case EVENT_LIST_WIDTH_CHANGED: OnLayout(); break;
    default:
      if (event.IsMouse()) SendEvent(event);
  }
}

CStringListView::CStringListView(CWidget* parent, WidgetFlags flags, bool auto_hide)
    : CListView(parent, flags, auto_hide) {
  // The model is a member of this class and exists only once the base is built, so it cannot go
  // through the base constructor.
  SetModel(items_);
}

}  // namespace tarnwick
