/*
 * Turns a scroll position into a thumb between two arrow buttons, and presses and drags back into
 * positions. The thumb is not stored: painting and hit testing compute it anew from the range,
 * page, position and size. Arrows, track and thumb all move through MoveByUser, which clamps and
 * notifies of a real change, while SetRange and SetPosition do neither.
 */
#include "gui/controls/scroll_bar.h"

#include "gui/desktop/bevel.h"

namespace tarnwick {
namespace {

constexpr int BUTTON_LENGTH = 16;
constexpr int MIN_BREADTH = 12;
constexpr int MIN_LENGTH = 2 * BUTTON_LENGTH;
constexpr int MIN_THUMB_LENGTH = 8;

}  // namespace

CScrollBar::CScrollBar(CWidget* parent, bool horizontal)
    : CWidget(parent, 0, horizontal ? MIN_LENGTH : MIN_BREADTH,
              horizontal ? MIN_BREADTH : MIN_LENGTH),
      first_button_(this, horizontal ? ARROW_LEFT : ARROW_UP),
      second_button_(this, horizontal ? ARROW_RIGHT : ARROW_DOWN),
      horizontal_(horizontal) {
  CScrollBar::OnLayout();
}

void CScrollBar::SetRange(int position, int range, int page) {
  // GetThumb divides by the range.
  TW_ASSERT(range > 0);
  if (position == position_ && range == range_ && page == page_) return;
  position_ = position;
  range_ = range;
  page_ = page;
  Repaint();
}

void CScrollBar::SetPosition(int position) { SetRange(position, range_, page_); }

void CScrollBar::SetPositionNotify(int position) {
  if (position == position_) return;
  SetPosition(position);
  NotifyValueChanged();
}

// Takes 64 bits so that a position plus or minus a large page cannot overflow before it is
// clamped.
void CScrollBar::MoveByUser(int64_t position) {
  SetPositionNotify(static_cast<int>(std::clamp<int64_t>(position, 0, MaxPosition())));
}

int CScrollBar::Length() const { return Along(GetClientRect().BottomRight()) + 1; }

Rect CScrollBar::Section(int start, int length) const {
  const Rect client = GetClientRect();
  return horizontal_ ? Rect::FromSize(start, 0, length, client.Height())
                     : Rect::FromSize(0, start, client.Width(), length);
}

// A bar 132 long has a track of 100. With range 50 and page 10 the thumb is 20 long and has 80 to
// travel; position 10 of at most 40 puts it 20 along the track, at 36. A bar shorter than 40 has
// no room for the smallest thumb.
std::optional<CScrollBar::Thumb> CScrollBar::GetThumb() const {
  const int track = Length() - 2 * BUTTON_LENGTH;
  const auto share = static_cast<int>(int64_t{track} * std::min(range_, page_) / range_);
  const int length = std::max(share, MIN_THUMB_LENGTH);
  if (track < length) return std::nullopt;
  const int travel = track - length;
  const int64_t offset = MaxPosition() > 0 ? int64_t{travel} * position_ / MaxPosition() : 0;
  return Thumb{BUTTON_LENGTH + static_cast<int>(offset), length, travel};
}

void CScrollBar::OnLayout() {
  first_button_.Place(Section(0, BUTTON_LENGTH));
  second_button_.Place(Section(Length() - BUTTON_LENGTH, BUTTON_LENGTH));
}

void CScrollBar::Paint(CCanvas& canvas) {
  const Rect client = GetClientRect();
  canvas.FillRect(client, UiColour(COLOUR_WHITE));
  const Colour light = UiColour(COLOUR_LIGHT);
  for (int y = 0; y <= client.y1; ++y) {
    // Even rows start at x 1 and odd ones at x 0, which makes a checkerboard.
    for (int x = 1 - y % 2; x <= client.x1; x += 2) canvas.SetPixel(x, y, light);
  }
  const std::optional<Thumb> thumb = GetThumb();
  if (thumb && IsEnabled()) DrawButtonFace(canvas, Section(thumb->start, thumb->length), false);
}

void CScrollBar::OnEvent(Event& event) {
  switch (event.type) {
    case EVENT_ENABLED_CHANGED:
      first_button_.SetEnabled(IsEnabled());
      second_button_.SetEnabled(IsEnabled());
      break;
    case EVENT_LEFT_DOWN: OnPress(Along(event.Position())); break;
    case EVENT_MOUSE_MOVE: OnDrag(Along(event.Position())); break;
    case EVENT_LEFT_UP:
    case EVENT_CAPTURE_LOST:
      drag_.reset();
      ReleaseCapture();
      break;
    default: break;
  }
}

void CScrollBar::OnChildEvent(CWidget* child, const Event& event) {
  if (event.type == EVENT_PRESSED) MoveByUser(position_ + (child == &first_button_ ? -1 : 1));
}

void CScrollBar::OnPress(int coordinate) {
  const std::optional<Thumb> thumb = GetThumb();
  if (drag_ || !thumb) return;
  if (coordinate < thumb->start) {
    MoveByUser(int64_t{position_} - page_);
  } else if (coordinate >= thumb->start + thumb->length) {
    MoveByUser(int64_t{position_} + page_);
  } else {
    drag_ = Drag{coordinate, position_};
    SetCapture();
  }
}

void CScrollBar::OnDrag(int coordinate) {
  if (!drag_) return;
  const std::optional<Thumb> thumb = GetThumb();
  const int64_t moved = coordinate - drag_->start_coordinate;
  const bool can_move = thumb && thumb->travel > 0;
  // Measured from the start of the drag, so that rounding does not add up over many moves. With a
  // travel of 80 and a last position of 40, 40 pixels add 40 * 41 / 80 = 20. The full 80 would add
  // 41, which MoveByUser clamps.
  MoveByUser(drag_->start_position + (can_move ? moved * (MaxPosition() + 1) / thumb->travel : 0));
}

}  // namespace tarnwick
