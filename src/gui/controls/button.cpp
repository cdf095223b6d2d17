/*
 * Draws push buttons and turns mouse input into press and click events. CButton paints the face,
 * lets the derived class add its content through PaintContent, then frames it with two rings; the
 * press tracker's state decides how the rings are lit. Text and arrow buttons share PaintInk,
 * which calls their drawing code once when enabled and twice when disabled.
 */
#include "gui/controls/button.h"

#include "gui/desktop/bevel.h"
#include "gui/native/screen.h"

namespace tarnwick {
namespace {

constexpr int MIN_TEXT_BUTTON_SIZE = 16;
constexpr int ARROW_DEPTH = 4;

// Black content, or for a disabled button grey content over a white copy that makes it look
// engraved.
void PaintInk(bool enabled, Point place, FunctionRef<void(Point, Colour)> draw) {
  // The white copy goes first, one pixel right and down, so that the grey one covers it where they
  // overlap.
  if (!enabled) draw(place + Point{1, 1}, UiColour(COLOUR_WHITE));
  draw(place, UiColour(enabled ? COLOUR_BLACK : COLOUR_SHADOW));
}

}  // namespace

CButton::CButton(CWidget* parent, int min_width, int min_height, bool draw_face)
    : CWidget(parent, 0, min_width, min_height), draw_face_(draw_face) {}

void CButton::Paint(CCanvas& canvas) {
  const Rect client = GetClientRect();
  canvas.FillRect(client, UiColour(COLOUR_FACE));
  PaintContent(canvas);
  // Without `draw_face_` only the rings are left out; background and content are still painted.
  if (!draw_face_) return;

  const auto ring = [&](const Rect& rect, UiColourIndex lit, UiColourIndex shaded) {
    // Swapping light and shadow makes a pushed button look sunken. The colours are passed by
    // value, so each ring swaps its own pair.
    if (press_.IsPushed()) std::swap(lit, shaded);
    DrawTwoToneRing(canvas, rect, UiColour(lit), UiColour(shaded));
  };
  ring(client, COLOUR_WHITE, COLOUR_BLACK);
  ring(RectShrink(client), COLOUR_FACE, COLOUR_SHADOW);
}

void CButton::OnEvent(Event& event) {
  switch (press_.Handle(*this, event)) {
    case PressTracker::Step::PRESSED: SendEvent(EVENT_PRESSED); break;
    case PressTracker::Step::CLICKED: NotifyClicked(); break;
    case PressTracker::Step::NONE: break;
  }
}

CTextButton::CTextButton(CWidget* parent, const String& caption)
    : CButton(parent, MIN_TEXT_BUTTON_SIZE, MIN_TEXT_BUTTON_SIZE), caption_(caption) {}

void CTextButton::SetCaption(const String& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Repaint();
}

void CTextButton::SetFont(int font) {
  // The exchange stores the new font and returns the old one, so only a real change repaints.
  if (std::exchange(font_, font) != font) Repaint();
}

void CTextButton::PaintContent(CCanvas& canvas) {
  const TextSize size = MeasureUiText(font_, caption_);
  const Rect text = CentreRect(GetClientRect(), size.width, size.height, false);
  PaintInk(IsEnabled(), text.TopLeft(), [&](Point place, Colour colour) {
    DrawUiText(canvas, font_, caption_, place.x, place.y, colour);
  });
}

CArrowButton::CArrowButton(CWidget* parent, ArrowDirection direction)
    : CButton(parent, 1, 1), direction_(direction) {}

void CArrowButton::PaintContent(CCanvas& canvas) {
  PaintInk(IsEnabled(), GetClientRect().Centre(),
           [&](Point centre, Colour colour) { DrawArrow(canvas, centre, colour); });
}

void CArrowButton::DrawArrow(CCanvas& canvas, Point centre, Colour colour) const {
  const bool vertical = direction_ == ARROW_UP || direction_ == ARROW_DOWN;
  const int forward = direction_ == ARROW_DOWN || direction_ == ARROW_RIGHT ? 1 : -1;
  for (int slice = 0; slice < ARROW_DEPTH; ++slice) {
    // The base lies one pixel behind the centre and the tip two ahead. For ARROW_DOWN, `along`
    // runs -1, 0, 1, 2 while `half` runs 3, 2, 1, 0, giving lines that narrow to a point.
    const int along = forward * (slice - 1);
    const int half = ARROW_DEPTH - 1 - slice;
    const Rect line = vertical ? Rect{-half, along, half, along} : Rect{along, -half, along, half};
    canvas.FillRect(line.Moved(centre.x, centre.y), colour);
  }
}

}  // namespace tarnwick
