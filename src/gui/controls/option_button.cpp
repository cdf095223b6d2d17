/*
 * Draws check boxes and radio buttons and turns clicks into changes of their state. The shared
 * base paints the label and hands the pushed look of its press tracker to PaintMark, which each
 * kind supplies. After a click CheckedAfterClick names the wanted state, and the parent is told
 * only if that differs from the present one.
 */
#include "gui/controls/option_button.h"

#include "gui/controls/strokes.h"
#include "gui/desktop/bevel.h"
#include "gui/graphics/circle_step.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr int LABEL_LEFT = 18;
constexpr int LABEL_RIGHT_MARGIN = 2;
constexpr int MIN_HEIGHT = 15;
constexpr int BOX_SIZE = 13;
constexpr int RADIO_RADIUS = 6;
constexpr int RADIO_DOT_RADIUS = 2;

Colour WellColour(bool pushed) { return UiColour(pushed ? COLOUR_FACE : COLOUR_WHITE); }

// The lower right half of the radio button's ring for side 1, the upper left half for side -1.
void DrawHalfRing(CCanvas& canvas, Point centre, int inset, int side, UiColourIndex colour) {
  // The steps of one octant, up to the diagonal, are enough: each is mirrored and has its
  // coordinates swapped. For side 1 without inset, a step at x 6, y 1 sets (6, 1), (1, 6), (6, -1)
  // and (-1, 6) around the centre.
  for (CircleStep step = CircleStepBegin(RADIO_RADIUS); step.x - inset >= step.y;
       CircleStepNext(step)) {
    const int far = side * (step.x - inset);
    for (const int near : {step.y, -step.y}) {
      canvas.SetPixel(centre.x + far, centre.y + near, UiColour(colour));
      canvas.SetPixel(centre.x + near, centre.y + far, UiColour(colour));
    }
  }
}

}  // namespace

COptionButton::COptionButton(CWidget* parent, const String& label) : CWidget(parent) {
  // Without a label the size stays as the base constructor left it.
  if (!label.IsEmpty()) SetLabel(label);
}

void COptionButton::SetChecked(bool checked) {
  if (std::exchange(checked_, checked) != checked) Repaint();
}

void COptionButton::SetLabel(const String& label) {
  const RepaintLock lock(this);
  label_ = label;
  const TextSize size = MeasureUiText(UI_FONT_NORMAL, label_);
  SetSize(LABEL_LEFT + size.width + LABEL_RIGHT_MARGIN, std::max(size.height, MIN_HEIGHT));
  Repaint();
}

void COptionButton::Paint(CCanvas& canvas) {
  CWidget::Paint(canvas);
  PaintMark(canvas, press_.IsPushed());
  const int top = ((GetClientRect().Height() - TextHeight(UI_FONT_NORMAL)) >> 1) - 1;
  DrawUiText(canvas, UI_FONT_NORMAL, label_, LABEL_LEFT, top, UiColour(COLOUR_BLACK));
}

void COptionButton::OnEvent(Event& event) {
  // The tracker must see moves and lost capture too, so no event is filtered out before it.
  if (press_.Handle(*this, event) != PressTracker::Step::CLICKED) return;
  // A radio button that is already on stops here, so clicking it again sends nothing.
  if (CheckedAfterClick() == checked_) return;
  SetChecked(!checked_);
  NotifyValueChanged();
}

void CCheckBox::PaintMark(CCanvas& canvas, bool pushed) {
  DrawCheckBox(canvas, {0, (GetClientRect().Height() - BOX_SIZE) >> 1}, IsChecked(), pushed);
}

void CRadioButton::PaintMark(CCanvas& canvas, bool pushed) {
  // In a control 15 high the centre is at y 6, and the circle covers rows 0 to 12.
  const Point centre = {RADIO_RADIUS, (GetClientRect().Height() >> 1) - 1};
  canvas.FillCircle(centre.x, centre.y, RADIO_RADIUS, WellColour(pushed));
  DrawHalfRing(canvas, centre, 0, -1, COLOUR_BLACK);
  DrawHalfRing(canvas, centre, 0, 1, COLOUR_WHITE);
  DrawHalfRing(canvas, centre, 1, -1, COLOUR_SHADOW);
  DrawHalfRing(canvas, centre, 1, 1, COLOUR_FACE);
  if (IsChecked()) canvas.FillCircle(centre.x, centre.y, RADIO_DOT_RADIUS, UiColour(COLOUR_BLACK));
}

void DrawCheckBox(CCanvas& canvas, Point top_left, bool checked, bool pushed) {
  const Rect box = Rect::FromSize(top_left.x, top_left.y, BOX_SIZE, BOX_SIZE);
  canvas.FillRect(box, WellColour(pushed));
  DrawBevel(canvas, box, {.inner = BEVEL_SUNKEN, .outer = BEVEL_SUNKEN, .inner_dark = true});
  if (checked) DrawCheckMark(canvas, top_left);
}

void DrawCheckMark(CCanvas& canvas, Point box_top_left) {
  constexpr int THICKNESS = 3;
  // The same thin tick three times, each a pixel lower. The first runs from (3, 5) in the box down
  // to (5, 7) and up to (9, 3).
  for (int row = 0; row < THICKNESS; ++row) {
    const Point corner = box_top_left + Point{5, 7 + row};
    DrawStrokes(canvas, {{corner + Point{-2, -2}, corner, COLOUR_BLACK},
                         {corner, corner + Point{4, -4}, COLOUR_BLACK}});
  }
}

}  // namespace tarnwick
