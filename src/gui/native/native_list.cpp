/*
 * Keeps a selected row and a first visible row, top_, over a vector of rows. Choices by the user
 * go through Choose, which clamps, selects and notifies the parent, while Select alone is silent.
 * Scrolling passes through ScrollTo, which holds top_ between 0 and LastTop(). The scroll bar is
 * not stored but worked out from top_ and the row count when it is hit or painted.
 */
#include "gui/native/native_list.h"

#include <algorithm>
#include <utility>

#include "foundation/core/text.h"
#include "gui/graphics/image.h"
#include "gui/native/native_look.h"

namespace tarnwick {
namespace {

constexpr int INSET = 2;
constexpr int ROW_HEIGHT = 19;
constexpr int ROW_PADDING = 4;
constexpr int TRACK_WIDTH = 14;
constexpr int MIN_THUMB_HEIGHT = 20;
constexpr int ROWS_PER_NOTCH = 3;

}  // namespace

int CNativeList::HeightFor(int rows) { return rows * ROW_HEIGHT + 2 * INSET; }

void CNativeList::SetRows(CVector<NativeListRow> rows) {
  rows_ = std::move(rows);
  // The old index may not exist among the new rows.
  selection_ = -1;
  ScrollTo(0);
}

void CNativeList::Select(int row) {
  selection_ = row;
  // Moves top_ no further than needed: with 10 rows to a page and top_ at 0, row 12 gives the
  // range 3 to 12 and so a top of 3. Without a selection only the limits are applied again, which
  // a change of size needs.
  ScrollTo(row < 0 ? top_ : std::clamp(top_, row - PageRows() + 1, row));
}

void CNativeList::Choose(int row) {
  if (rows_.IsEmpty()) return;
  // The clamp lets keys overshoot: Up with nothing selected asks for -2 and gets row 0. It needs
  // at least one row, hence the test above.
  Select(std::clamp(row, 0, rows_.Count() - 1));
  Notify(COMMAND_CHANGED);
}

void CNativeList::ScrollTo(int top) {
  top_ = std::clamp(top, 0, LastTop());
  Invalidate(true);
}

bool CNativeList::HandleMessage(const WindowMessage& message) {
  const bool handled = CNativeControl::HandleMessage(message);
  switch (message.id) {
    case MSG_KEY_DOWN: return OnKey(message.value);
    case MSG_CHAR: return OnCharacter(message.value);
    case MSG_LEFT_DOWN: OnPress(message); return true;
    case MSG_MOUSE_MOVE:
      if (!(message.modifiers & MODIFIER_LEFT_BUTTON)) thumb_grip_.reset();
      if (thumb_grip_) DragThumb(message.position.y);
      return true;
    // Multiplying before dividing lets a third of a notch still scroll one row.
    case MSG_WHEEL: ScrollTo(top_ - message.value * ROWS_PER_NOTCH / WHEEL_NOTCH); return true;
    default: return handled;
  }
}

bool CNativeList::OnKey(int key) {
  switch (key) {
    case KEY_UP: Choose(selection_ - 1); return true;
    case KEY_DOWN: Choose(selection_ + 1); return true;
    case KEY_PAGE_UP: Choose(selection_ - PageRows()); return true;
    case KEY_PAGE_DOWN: Choose(selection_ + PageRows()); return true;
    case KEY_HOME: Choose(0); return true;
    case KEY_END: Choose(rows_.Count() - 1); return true;
    default: return false;
  }
}

bool CNativeList::OnCharacter(int character) {
  if (character < ' ') return false;
  const auto& weights = CollationTable();
  // The search starts after the selection, wraps and ends on the selected row itself: with 5 rows
  // and row 3 selected it visits 4, 0, 1, 2, 3. An empty list skips the loop, so the modulus is
  // never zero.
  for (int i = 1; i <= rows_.Count(); ++i) {
    const int row = (selection_ + i) % rows_.Count();
    if (weights[static_cast<uint8_t>(rows_[row].text[0])] != weights[character]) continue;
    Choose(row);
    break;
  }
  return true;
}

void CNativeList::OnPress(const WindowMessage& message) {
  const Point at = message.position;
  thumb_grip_.reset();
  if (PointInRect(at, Track())) {
    const Rect thumb = Thumb();
    if (at.y >= thumb.y0 && at.y <= thumb.y1) {
      thumb_grip_ = at.y - thumb.y0;
    } else {
      ScrollTo(top_ + (at.y < thumb.y0 ? -PageRows() : PageRows()));
    }
    return;
  }
  // Division truncates towards zero, so a press on the top inset still counts as the first visible
  // row.
  const int row = top_ + (at.y - INSET) / ROW_HEIGHT;
  if (row >= rows_.Count()) return;
  // The first click has already selected the row; a repeated click on another row is a plain
  // choice.
  if (message.value >= 2 && row == selection_) {
    Notify(COMMAND_DOUBLE_CLICKED);
  } else {
    Choose(row);
  }
}

void CNativeList::DragThumb(int y) {
  const int64_t travel = Track().Height() - Thumb().Height();
  const int64_t moved = y - *thumb_grip_ - Track().y0;
  // Half of travel is added to round to the nearest row: 25 pixels of 100 with a LastTop() of 50
  // give (1250 + 50) / 100 = 13. Travel is 0 when there is no thumb, and nothing moves.
  if (travel > 0) ScrollTo(static_cast<int>((moved * LastTop() + travel / 2) / travel));
}

int CNativeList::PageRows() const {
  // Counts whole rows only, and at least one, so that paging still moves in a very low list.
  return std::max(GetClientRect().Grown(-INSET).Height() / ROW_HEIGHT, 1);
}

int CNativeList::LastTop() const { return std::max(rows_.Count() - PageRows(), 0); }

Rect CNativeList::Track() const {
  Rect track = GetClientRect().Grown(-1);
  // x1 is inclusive, so starting at x1 + 1 makes the strip empty while x0 still marks where the
  // rows end.
  track.x0 = track.x1 + 1 - (LastTop() > 0 ? TRACK_WIDTH : 0);
  return track;
}

Rect CNativeList::Thumb() const {
  const Rect track = Track();
  if (track.IsEmpty()) return track;
  // A track that is not empty means LastTop() > 0, so neither division here can be by zero. With
  // 10 of 40 rows visible, a track 200 high gets a thumb of 50, and a top_ of 15 out of 30 puts it
  // at 75.
  const int height = std::max(track.Height() * PageRows() / rows_.Count(), MIN_THUMB_HEIGHT);
  const auto offset = static_cast<int>(int64_t{track.Height() - height} * top_ / LastTop());
  return Rect::FromSize(track.x0, track.y0 + offset, track.Width(), height);
}

void CNativeList::PaintRow(CCanvas& canvas, int row) const {
  const int y = INSET + (row - top_) * ROW_HEIGHT;
  const Rect area = {INSET, y, Track().x0 - INSET, y + ROW_HEIGHT - 1};
  const bool selected = row == selection_;
  if (selected) canvas.FillRect(area, HasFocus() ? NATIVE_ACCENT : NATIVE_PALE_ACCENT);
  int indent = ROW_PADDING;
  if (const ResourceBitmap* icon = rows_[row].icon) {
    DrawResourceImage(icon, area.x0 + indent, y + (ROW_HEIGHT - icon->Height()) / 2, canvas,
                      SkipKeyColour);
    indent += icon->Width() + ROW_PADDING;
  }
  DrawNativeLabel(canvas, area.Moved(indent, 0), rows_[row].text,
                  selected && HasFocus() ? NATIVE_FIELD : NATIVE_TEXT);
}

void CNativeList::OnPaint(CCanvas& canvas) {
  DrawNativeBox(canvas, GetClientRect(), NATIVE_FIELD, HasFocus() ? NATIVE_ACCENT : NATIVE_BORDER);
  const Rect clip = canvas.ClipRect();
  canvas.SetClipRect(clip.Grown(-INSET));
  // One row beyond the page is painted for the part of it that shows; the clip rectangle keeps it
  // off the border.
  for (int row = top_; row < std::min(top_ + PageRows() + 1, rows_.Count()); ++row) {
    PaintRow(canvas, row);
  }
  canvas.SetClipRect(clip);
  if (Track().IsEmpty()) return;
  canvas.FillRect(Track(), NATIVE_BACKGROUND);
  DrawNativeBox(canvas, Thumb().Grown(-3), NATIVE_BORDER, NATIVE_BORDER);
}

}  // namespace tarnwick
