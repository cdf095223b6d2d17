/*
 * Lays out a fixed row of buttons and turns their clicks into two kinds of event for the parent,
 * one for actions and one for toggles. The enum values index the button arrays and also travel as
 * the event's value, so the arrays, the enums and the parent's switches belong together. A timer
 * polls the GPS receiver, and the satellite count it finds is painted in a box between the
 * buttons.
 */
#include "shell/frame/toolbar.h"

#include "engine/gps/gps_receiver.h"
#include "foundation/core/text.h"
#include "foundation/locale/built_in_images.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr int HEIGHT = 28;
constexpr int BUTTON_TOP = 4;
constexpr int BUTTON_SIZE = 22;
constexpr int GPS_BOX_GAP = 9;
constexpr int PIXELS_PER_SATELLITE = 4;

// The line starts one pixel below the button's top and is 20 long for a button of 22, so it stops
// one pixel short at both ends.
void DrawSeparatorAfter(CCanvas& canvas, const Rect& rect) {
  DrawEtchedVLine(canvas, rect.x1 + 4, BUTTON_TOP + 1, BUTTON_SIZE - 2);
}

}  // namespace

// Buttons in a group are 23 apart, their 22 pixels and one of gap, as from 7 to 30. A new group
// starts 30 after the last button, as from 30 to 60. The wider step from 159 to 246 leaves room
// for the GPS box.
CToolbar::CToolbar(CWidget* parent) : CWidget(parent) {
  actions_[ACTION_OPEN] = AddButton(7, ToolbarIcon(TOOLBAR_ICON_OPEN));
  actions_[ACTION_EXPORT] = AddButton(30, ToolbarIcon(TOOLBAR_ICON_EXPORT));
  toggles_[TOGGLE_EXPORT_AREA_TOOL] = AddButton(60, ToolbarIcon(TOOLBAR_ICON_FRAME));
  actions_[ACTION_CLEAR_EXPORT_AREAS] = AddButton(83, ToolbarIcon(TOOLBAR_ICON_FRAME_WITH_HANDLES));
  toggles_[TOGGLE_EXPORT_AREAS_PANE] = AddButton(106, ToolbarIcon(TOOLBAR_ICON_WRENCH));
  toggles_[TOGGLE_ROTATION_INDICATOR] = AddButton(136, ToolbarIcon(TOOLBAR_ICON_ROTATION));
  toggles_[TOGGLE_ZOOM_INDICATOR] = AddButton(159, ToolbarIcon(TOOLBAR_ICON_MAGNIFIER));
  // These two start without an image; UpdateLanguage below supplies it.
  toggles_[TOGGLE_DEPARTURE_TOOL] = AddButton(246, nullptr);
  toggles_[TOGGLE_ARRIVAL_TOOL] = AddButton(269, nullptr);
  toggles_[TOGGLE_ROAD_SHEET] = AddButton(292, ToolbarIcon(TOOLBAR_ICON_DOCUMENT));
  toggles_[TOGGLE_TRAFFIC_DIRECTIONS] =
      AddButton(315, ToolbarIcon(TOOLBAR_ICON_TRAFFIC_DIRECTIONS));
  actions_[ACTION_INFORMATION] = AddButton(345, ToolbarIcon(TOOLBAR_ICON_INFORMATION));
  // Each entry is dereferenced, so every ToolbarToggle must have been given a button above.
  for (const ObjectRef<CImageButton>& toggle : toggles_) toggle->SetToggleMode(true);
  UpdateLanguage();
  Reset();
  StartTimer(UI_TICK_MILLISECONDS);
  SetHeight(HEIGHT);
}

ObjectRef<CImageButton> CToolbar::AddButton(int x, const ResourceBitmap* image) {
  ObjectRef<CImageButton> button = MakeChild<CImageButton>(image);
  button->Place(x, BUTTON_TOP, BUTTON_SIZE, BUTTON_SIZE);
  return button;
}

// The rotation, zoom indicator and road sheet toggles are not touched, so they keep their state.
void CToolbar::Reset() {
  for (const ToolbarToggle toggle :
       {TOGGLE_EXPORT_AREA_TOOL, TOGGLE_EXPORT_AREAS_PANE, TOGGLE_DEPARTURE_TOOL,
        TOGGLE_ARRIVAL_TOOL, TOGGLE_TRAFFIC_DIRECTIONS}) {
    SetToggle(toggle, false);
  }
  SetExportEnabled(false);
  SetInfoEnabled(false);
}

void CToolbar::UpdateLanguage() {
  Button(TOGGLE_DEPARTURE_TOOL).SetImage(GetLocalizedToolbarBitmap(true));
  Button(TOGGLE_ARRIVAL_TOOL).SetImage(GetLocalizedToolbarBitmap(false));
}

// No receiver or no fix gives NO_GPS. A fix without a valid satellite count gives 0, which is
// painted as a count with an empty bar.
void CToolbar::UpdateGpsStatus() {
  GpsState state = GPS_STATE_OFF;
  GpsFix fix;
  int value = NO_GPS;
  if (GpsReceiverExists() && GetGpsReceiver().GetFix(state, fix)) {
    value = fix.satellites_valid ? fix.satellites_used : 0;
  }
  SetGpsValue(value);
}

void CToolbar::SetGpsValue(int value) {
  // The exchange stores the new value and returns the old one, so a timer tick that finds the same
  // count costs no repaint.
  if (std::exchange(gps_value_, value) != value) Repaint();
}

void CToolbar::Paint(CCanvas& canvas) {
  CWidget::Paint(canvas);
  DrawEtchedHLine(canvas, 0, 0, GetClientRect().Width());
  const Rect gps_box =
      Rect::FromSize(Button(TOGGLE_ZOOM_INDICATOR).GetRect().x1 + GPS_BOX_GAP, BUTTON_TOP,
                     MAX_SATELLITES * PIXELS_PER_SATELLITE + 1, BUTTON_SIZE);
  PaintGpsStatus(canvas, gps_box);
  DrawSeparatorAfter(canvas, Button(ACTION_EXPORT).GetRect());
  DrawSeparatorAfter(canvas, Button(TOGGLE_EXPORT_AREAS_PANE).GetRect());
  DrawSeparatorAfter(canvas, Button(TOGGLE_ZOOM_INDICATOR).GetRect());
  DrawSeparatorAfter(canvas, gps_box);
  DrawSeparatorAfter(canvas, Button(TOGGLE_TRAFFIC_DIRECTIONS).GetRect());
}

void CToolbar::PaintGpsStatus(CCanvas& canvas, const Rect& box) const {
  const Colour black = UiColour(COLOUR_BLACK);
  if (gps_value_ == NO_GPS) {
    DrawTextCentred(canvas, UI_FONT_NORMAL, "NO GPS", box.x0, 8, box.Width(), black);
    return;
  }
  DrawTextCentred(canvas, UI_FONT_NORMAL, "GPS: " + StrFromInt(gps_value_), box.x0, 3, box.Width(),
                  black);
  const Rect frame = {box.x0, 16, box.x1, 23};
  canvas.DrawRect(frame, black);
  // One pixel inside the frame, which keeps the black outline visible.
  Rect bar = frame.Grown(-1);
  canvas.FillRect(bar, UiColour(COLOUR_WHITE));
  // Receivers may use more satellites than the bar has room for.
  bar.x1 = std::min(bar.x1, frame.x0 + PIXELS_PER_SATELLITE * std::min(gps_value_, MAX_SATELLITES));
  // With 5 satellites, where the bar has room for them, the right edge is at frame.x0 + 20. With 0
  // it is at frame.x0, left of the bar's own start, so nothing may be filled.
  if (!bar.IsEmpty()) canvas.FillRect(bar, MakeColour(90, 125, 181));
}

void CToolbar::OnEvent(Event& event) {
  if (event.type == EVENT_TIMER) UpdateGpsStatus();
}

void CToolbar::OnChildEvent(CWidget* child, const Event& event) {
  if (event.type != EVENT_CLICKED) return;
  for (int action = 0; action < ACTION_COUNT; ++action) {
    if (child == actions_[action].Get()) return SendEvent({EVENT_TOOLBAR_ACTION, action});
  }
  for (int toggle = 0; toggle < TOGGLE_COUNT; ++toggle) {
    if (child == toggles_[toggle].Get()) return SendEvent({EVENT_TOOLBAR_TOGGLED, toggle});
  }
}

}  // namespace tarnwick
