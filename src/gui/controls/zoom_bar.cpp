/*
 * Edits one value through a slider and two step buttons, with a number field that displays it.
 * ShowValue brings slider, number and buttons into line, while value_ keeps the value last set or
 * reported. Dragging only shows new values; letting go or clicking a step button calls Report,
 * which compares the number with value_ and passes on real changes. Both modes share the controls,
 * and mode_ decides how slider positions map to values.
 */
#include "gui/controls/zoom_bar.h"

#include "foundation/locale/built_in_images.h"
#include "gui/desktop/bevel.h"

namespace tarnwick {
namespace {

constexpr int MAX_ZOOM = 22;
constexpr int HALF_TURN = 180;
constexpr int DEGREES_PER_STEP = 5;
constexpr int STEPS_PER_HALF_TURN = HALF_TURN / DEGREES_PER_STEP;

constexpr int CONTROL_SIZE = 22;
constexpr int BOTTOM_MARGIN = 2;
constexpr int SLIDER_LEFT = 4;
constexpr int MIN_SLIDER_WIDTH = 32;
constexpr int MAX_SLIDER_WIDTH = 200;
constexpr int WIDTH_WITHOUT_SLIDER = 114;
constexpr int NUMBER_WIDTH = 30;
constexpr int GAP = 2;
constexpr int ACTION_GAP = 6;

// The handheld layout has no line along the top.
int ControlsTop() { return HandheldLayout ? 2 : 4; }

int BarHeight() { return ControlsTop() + CONTROL_SIZE + BOTTOM_MARGIN; }

// Zoom levels fall from left to right.
int PositionOf(ZoomBarMode mode, int value) {
  return mode == ZOOMBAR_ZOOM ? MAX_ZOOM - value : value / DEGREES_PER_STEP + STEPS_PER_HALF_TURN;
}

// Undoes PositionOf exactly for zoom levels, but for rotations only at multiples of 5 degrees.
int ValueOf(ZoomBarMode mode, int position) {
  return mode == ZOOMBAR_ZOOM ? MAX_ZOOM - position : position * DEGREES_PER_STEP - HALF_TURN;
}

}  // namespace

CZoomBar::CZoomBar(CWidget* parent) : CWidget(parent) {
  number_.SetReadOnly(true);
  number_.SetEnabled(false);
  action_button_.SetImage(ToolbarIcon(TOOLBAR_ICON_CROSS));
  SetHeight(BarHeight());
  UpdateButtons();
}

void CZoomBar::SetMode(ZoomBarMode mode, int value) {
  const RepaintLock lock(this);
  // Must be set before ShowValue, which maps the value by the mode. Setting value_ too keeps a
  // later Report from taking this value for the user's choice.
  mode_ = mode;
  value_ = value;
  if (mode == ZOOMBAR_ZOOM) {
    // The step count comes before the position, because the slider's SetPosition does not check
    // its range and SetStepCount may reset it to 0.
    slider_.SetStepCount(MAX_ZOOM + 1);
    slider_.SetTickStyle(TICKS_BELOW);
    number_.SetRange(0, MAX_ZOOM, value);
    first_button_.SetImage(ToolbarIcon(TOOLBAR_ICON_ZOOM_OUT));
    second_button_.SetImage(ToolbarIcon(TOOLBAR_ICON_ZOOM_IN));
  } else {
    slider_.SetStepCount(2 * STEPS_PER_HALF_TURN + 1);
    slider_.SetTickStyle(TICKS_NONE);
    number_.SetRange(-HALF_TURN, HALF_TURN, value);
    first_button_.SetImage(ToolbarIcon(TOOLBAR_ICON_TURN_ANTICLOCKWISE));
    second_button_.SetImage(ToolbarIcon(TOOLBAR_ICON_TURN_CLOCKWISE));
  }
  ShowValue(value);
  SetVisible(true);
}

void CZoomBar::AdjustRect(int& /*x*/, int& /*y*/, int& /*width*/, int& height) {
  height = BarHeight();
}

void CZoomBar::OnLayout() {
  const int top = ControlsTop();
  const auto after = [](const CWidget& widget, int gap) { return widget.GetRect().x1 + 1 + gap; };
  // The slider takes what the other controls leave: a bar 250 pixels wide gives it 136. The
  // controls after it are placed from left to right, each from its neighbour's new rectangle, so
  // the order matters.
  const int slider_width = std::clamp(GetClientRect().Width() - WIDTH_WITHOUT_SLIDER,
                                      MIN_SLIDER_WIDTH, MAX_SLIDER_WIDTH);
  slider_.Place(SLIDER_LEFT, top, slider_width, CONTROL_SIZE);
  first_button_.Place(after(slider_, GAP), top, CONTROL_SIZE, CONTROL_SIZE);
  number_.Place(after(first_button_, GAP), top + 1, NUMBER_WIDTH, number_.GetHeight());
  second_button_.Place(after(number_, GAP), top, CONTROL_SIZE, CONTROL_SIZE);
  action_button_.Place(after(second_button_, ACTION_GAP), top, CONTROL_SIZE, CONTROL_SIZE);
}

void CZoomBar::Paint(CCanvas& canvas) {
  CWidget::Paint(canvas);
  if (!HandheldLayout) DrawEtchedHLine(canvas, 0, 0, GetClientRect().Width());
  const Rect action = action_button_.GetRect();
  DrawEtchedVLine(canvas, action.x1 + 1 + GAP, action.y0 + 1, action.Height() - 1);
}

void CZoomBar::OnChildEvent(CWidget* child, const Event& event) {
  if (child == &slider_ && event.type == EVENT_VALUE_CHANGED) {
    // Only the display follows a drag; the report waits for the slider's EVENT_CLICKED.
    ShowValue(ValueOf(mode_, slider_.GetPosition()));
  }
  if (event.type != EVENT_CLICKED) return;
  if (child == &first_button_) Step(-1);
  if (child == &second_button_) Step(1);
  if (child == &slider_) Report();
  if (child == &action_button_ && GetParent()) GetParent()->SendEvent({EVENT_ZOOMBAR_ACTION, this});
}

void CZoomBar::OnValueChosen() { NotifyClicked(); }

// The direction is the thumb's: 1 to the right.
void CZoomBar::Step(int direction) {
  // Starts from the number, not the slider, since rotation steps by single degrees that slider
  // positions cannot express.
  int value = number_.GetValue();
  if (mode_ == ZOOMBAR_ZOOM) {
    // Moving the thumb right lowers the zoom level, hence the minus.
    value = std::clamp(value - direction, 0, MAX_ZOOM);
  } else {
    value += direction;
    // Wraps past half a turn: 181 becomes -179, and -181 becomes 179.
    if (value > HALF_TURN) value -= 2 * HALF_TURN;
    if (value < -HALF_TURN) value += 2 * HALF_TURN;
  }
  ShowValue(value);
  Report();
}

void CZoomBar::ShowValue(int value) {
  const RepaintLock lock(this);
  // SetPosition sends nothing, so this does not come back through OnChildEvent.
  slider_.SetPosition(PositionOf(mode_, value));
  number_.SetValue(value);
  UpdateButtons();
}

void CZoomBar::UpdateButtons() {
  // Rotation wraps round and has no end, so both buttons stay enabled. For zoom, each goes off
  // when the thumb reaches its end.
  const bool endless = mode_ == ZOOMBAR_ROTATION;
  first_button_.SetEnabled(endless || slider_.GetPosition() > 0);
  second_button_.SetEnabled(endless || slider_.GetPosition() < slider_.GetStepCount() - 1);
}

void CZoomBar::Report() {
  // Dragging away and back again before letting go reports nothing.
  if (number_.GetValue() == value_) return;
  // Stored before the call, so that an override reads the new value from GetValue.
  value_ = number_.GetValue();
  OnValueChosen();
}

}  // namespace tarnwick
