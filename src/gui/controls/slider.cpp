/*
 * Draws a slider with evenly spread steps and lets the mouse move its thumb between them.
 * GrooveRect places the groove to suit the ticks, and StepX turns a step into an x on it; thumb,
 * ticks and hit tests build on these two and so stay in line. A press on the thumb or groove
 * starts a drag under mouse capture, each new step sends a value change, and the release sends a
 * click.
 */
#include "gui/controls/slider.h"

#include <cstdlib>

#include "gui/controls/strokes.h"
#include "gui/desktop/bevel.h"

namespace tarnwick {
namespace {

constexpr int GROOVE_MARGIN = 3;
constexpr int THUMB_HALF_WIDTH = 3;
constexpr int TICK_GAP = 6;  // from the groove
constexpr int TICK_LENGTH = 4;
constexpr int POINTER_SLACK = 5;

void DrawThumbPointingDown(CCanvas& canvas, const Rect& thumb) {
  const auto [x0, y0, x1, y1] = thumb;
  // The thumb is 7 columns wide, so x1 - 3 is the middle one. Below the shoulder the edges slope
  // one column per row to the tip there.
  const int shoulder = y1 - THUMB_HALF_WIDTH;
  canvas.FillRectLTRB(x0 + 1, y0 + 1, x1 - 2, y1 - 2, UiColour(COLOUR_FACE));
  DrawStrokes(canvas, {{{x0, y0}, {x1, y0}, COLOUR_WHITE},
                       {{x0, y0}, {x0, shoulder}, COLOUR_WHITE},
                       {{x1, y0}, {x1, shoulder}, COLOUR_BLACK},
                       {{x1 - 1, y0 + 1}, {x1 - 1, shoulder}, COLOUR_SHADOW},
                       {{x0, shoulder}, {x0 + 2, y1 - 1}, COLOUR_WHITE},
                       {{x1, shoulder}, {x1 - 3, y1}, COLOUR_BLACK},
                       {{x1 - 1, shoulder}, {x1 - 3, y1 - 1}, COLOUR_SHADOW}});
}

void DrawThumbPointingUp(CCanvas& canvas, const Rect& thumb) {
  const auto [x0, y0, x1, y1] = thumb;
  // The whole shape sits two rows higher than its rectangle: the tip reaches y0 - 2 and the base
  // lies at y1 - 2.
  const int shoulder = y0 + 1;
  const int base = y1 - 2;
  canvas.FillRectLTRB(x0 + 1, y0, x1 - 2, base - 1, UiColour(COLOUR_FACE));
  DrawStrokes(canvas, {{{x0, base}, {x0, shoulder}, COLOUR_WHITE},
                       {{x1, base}, {x1, shoulder}, COLOUR_BLACK},
                       {{x1 - 1, base - 1}, {x1 - 1, shoulder}, COLOUR_SHADOW},
                       {{x0 + 1, base - 1}, {x1 - 1, base - 1}, COLOUR_SHADOW},
                       {{x0, base}, {x1, base}, COLOUR_BLACK},
                       {{x0, shoulder}, {x0 + 2, y0 - 1}, COLOUR_WHITE},
                       {{x1, shoulder}, {x1 - 3, y0 - 2}, COLOUR_BLACK},
                       {{x1 - 1, shoulder}, {x1 - 3, y0 - 1}, COLOUR_SHADOW}});
}

}  // namespace

CSlider::CSlider(CWidget* parent) : CWidget(parent) {}

void CSlider::SetPosition(int position) {
  if (std::exchange(position_, position) != position) Repaint();
}

void CSlider::SetPositionNotify(int position) {
  // A position off either end is ignored rather than clamped. OnPress relies on this when it steps
  // by one from the first or last step.
  if (position == position_ || position < 0 || position >= step_count_) return;
  SetPosition(position);
  NotifyValueChanged();
}

void CSlider::SetStepCount(int count) {
  if (std::exchange(step_count_, count) == count) return;
  // Falls back to the first step, not the last: position 7 becomes 0 when the count drops to 5.
  // Nothing is sent.
  if (position_ >= count) position_ = 0;
  Repaint();
}

void CSlider::SetTrackHeight(int height) {
  if (std::exchange(track_height_, height) != height) Repaint();
}

void CSlider::SetTickStyle(TickStyle style) {
  if (std::exchange(tick_style_, style) != style) Repaint();
}

Rect CSlider::GrooveRect() const {
  const Rect client = GetClientRect();
  int top = GROOVE_MARGIN;
  if (tick_style_ == TICKS_NONE) top = (client.y1 >> 1) - (track_height_ >> 1);
  // Mirrors the margin to the bottom: a height of 30 and a track of 4 give rows 23 to 26, with 3
  // rows free below.
  if (tick_style_ == TICKS_ABOVE) top = client.Height() - GROOVE_MARGIN - track_height_;
  // A right edge of at least 6 makes the groove 7 wide, just enough for the thumb, and keeps the
  // span in StepX positive.
  return {0, top, std::max(client.x1, 2 * THUMB_HALF_WIDTH), top + track_height_ - 1};
}

int CSlider::StepX(int position) const {
  const int width = GrooveRect().Width();
  if (step_count_ < 2) return width / 2;
  // The general formula would put the last step one pixel too far. With width 107 and 11 steps it
  // gives 3 + 10 * 101 / 10 = 104, and the thumb would end at 107, outside the groove; this gives
  // 103.
  if (position == step_count_ - 1) return width - 1 - THUMB_HALF_WIDTH;
  return THUMB_HALF_WIDTH + position * (width - 2 * THUMB_HALF_WIDTH) / (step_count_ - 1);
}

Rect CSlider::ThumbRect() const {
  const Rect groove = GrooveRect();
  const int x = StepX(position_);
  return {x - THUMB_HALF_WIDTH, groove.y0 - 1, x + THUMB_HALF_WIDTH, groove.y1 + 4};
}

void CSlider::Paint(CCanvas& canvas) {
  CWidget::Paint(canvas);
  canvas.FillRect(GrooveRect(), UiColour(COLOUR_WHITE));
  DrawBevel(canvas, GrooveRect(),
            {.inner = BEVEL_SUNKEN, .outer = BEVEL_SUNKEN, .inner_dark = true});
  if (tick_style_ != TICKS_NONE) PaintTicks(canvas);
  if (tick_style_ == TICKS_BELOW) {
    DrawThumbPointingDown(canvas, ThumbRect());
  } else {
    DrawThumbPointingUp(canvas, ThumbRect());
  }
}

void CSlider::PaintTicks(CCanvas& canvas) {
  const bool below = tick_style_ == TICKS_BELOW;
  const int start = below ? GrooveRect().y1 + TICK_GAP : GrooveRect().y0 - TICK_GAP;
  for (int position = 0; position < step_count_; ++position) {
    const bool outermost = position == 0 || position == step_count_ - 1;
    const int reach = outermost ? TICK_LENGTH : TICK_LENGTH - 1;
    const int x = StepX(position);
    canvas.FillRectLTRB(x, start, x, below ? start + reach : start - reach, UiColour(COLOUR_BLACK));
  }
}

void CSlider::OnEvent(Event& event) {
  switch (event.type) {
    case EVENT_LEFT_DOWN: OnPress(event.Position()); break;
    case EVENT_MOUSE_MOVE: OnDrag(event.Position().x); break;
    case EVENT_CAPTURE_LOST: dragging_ = false; break;
    case EVENT_LEFT_UP:
      // A release counts only after a press that OnPress accepted. The flag is cleared before the
      // capture is released.
      if (!std::exchange(dragging_, false)) break;
      ReleaseCapture();
      NotifyClicked();
      break;
    default: break;
  }
}

void CSlider::OnPress(Point pointer) {
  const Rect thumb = ThumbRect();
  press_x_ = pointer.x;
  // The slack widens the 7 pixel thumb to 17 for the pointer, but only sideways.
  thumb_grabbed_ = PointInRect(
      pointer, {thumb.x0 - POINTER_SLACK, thumb.y0, thumb.x1 + POINTER_SLACK, thumb.y1});
  if (!thumb_grabbed_) {
    if (!PointInRect(pointer, GrooveRect())) return;
    // One step towards the pointer, however far away it is.
    SetPositionNotify(position_ + (pointer.x > StepX(position_) ? 1 : -1));
  }
  SetCapture();
  dragging_ = true;
}

void CSlider::OnDrag(int x) {
  if (!dragging_) return;
  // A click on the groove is one step, even from an unsteady hand.
  if (!thumb_grabbed_ && std::abs(x - press_x_) <= POINTER_SLACK) return;
  // The thumb moves on only when the pointer has passed the centre of the next step, which stops
  // it from flickering between two. With steps at 3, 53 and 103, x 60 takes it from step 0 to 1,
  // and it goes back only below 3. A fast move may cross several steps but sends one change.
  int position = position_;
  while (position > 0 && x < StepX(position - 1)) --position;
  while (position < step_count_ - 1 && x > StepX(position + 1)) ++position;
  SetPositionNotify(position);
}

}  // namespace tarnwick
