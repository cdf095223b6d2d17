#include "dialogs/parameters/route_page.h"

#include <algorithm>

#include "dialogs/parameters/tabbed_dialog.h"
#include "foundation/core/math.h"
#include "foundation/locale/messages.h"

namespace tarnwick {
namespace {

struct SpeedScale {
  int32_t minimum;
  int32_t maximum;
  double from_other_unit;
};
// By unit.
constexpr SpeedScale SPEED_SCALES[] = {{35, 140, 1.609344}, {20, 90, 0.621371192237}};

constexpr int LABEL_X = 5;
constexpr int FIELD_X = 126;
constexpr int MIN_RIGHT = 226;
constexpr int FIRST_ROW_Y = 16;
constexpr int ROW_PITCH = 24;
constexpr int ROW_HEIGHT = 21;
constexpr int SPEED_ROW_Y = 122;
constexpr int SPEED_LABEL_Y = SPEED_ROW_Y - 17;
constexpr int ROAD_CLASS_WIDTH = 113;
constexpr int UNIT_WIDTH = 55;

int kept_road_class_row = 0;

void ChangeUnit(RouteOptions& options, SpeedUnit unit) {
  if (unit == options.speedUnit) return;
  options.speedUnit = unit;
  const SpeedScale& scale = SPEED_SCALES[unit];
  for (int32_t& speed : options.speeds) {
    speed = std::clamp(RoundToInt(speed * scale.from_other_unit), scale.minimum, scale.maximum);
  }
}

}  // namespace

CRoutePage::CRoutePage(CWidget* parent, RouteOptions& options, bool from_navigation)
    : CFillPanel(parent),
      options_(options),
      vehicle_(this, MessageList({MSG_PEDESTRIAN, MSG_CAR})),
      kind_(this, MessageList({MSG_QUICKEST_PATH, MSG_SHORTEST_PATH})),
      extent_(this, MessageList({MSG_COMPLETE, MSG_LIMITED})),
      road_class_(this, MessageList({MSG_HIGHWAYS, MSG_MAIN_ROADS, MSG_OTHER_MAJOR_ROADS,
                                     MSG_SECONDARY_ROADS, MSG_STREETS, MSG_SMALLER_STREETS})),
      unit_(this, MessageList({MSG_KM_PER_HOUR, MSG_MILES_PER_HOUR})) {
  vehicle_.SetSelection(options.vehicle);
  kind_.SetSelection(options.calculationKind);
  extent_.SetSelection(options.calculationExtent);
  road_class_.SetSelection(kept_road_class_row);
  unit_.SetSelection(options.speedUnit);
  vehicle_.SetEnabled(!from_navigation);
  kind_.SetEnabled(!from_navigation);
  ShowSpeed();
  EnableSpeedControls();
}

void CRoutePage::OnLayout() {
  const int right = std::max(GetClientRect().x1 - 2, MIN_RIGHT);
  int y = FIRST_ROW_Y;
  for (CComboBox* box : {&vehicle_, &kind_, &extent_}) {
    box->Place(FIELD_X, y, right - FIELD_X + 1, ROW_HEIGHT);
    y += ROW_PITCH;
  }
  const int unit_x = right - UNIT_WIDTH + 1;
  road_class_.Place(LABEL_X + 1, SPEED_ROW_Y, ROAD_CLASS_WIDTH, ROW_HEIGHT);
  speed_.Place(FIELD_X, SPEED_ROW_Y, unit_x - FIELD_X - 1, ROW_HEIGHT);
  unit_.Place(unit_x, SPEED_ROW_Y, UNIT_WIDTH, ROW_HEIGHT);
}

void CRoutePage::Paint(CCanvas& canvas) {
  CFillPanel::Paint(canvas);
  DrawFieldLabel(canvas, MSG_VEHICLE, LABEL_X + 1, vehicle_);
  DrawFieldLabel(canvas, MSG_CALCULATION_KIND, LABEL_X, kind_);
  DrawFieldLabel(canvas, MSG_CALCULATION_EXTENT, LABEL_X, extent_);
  DrawFieldLabel(canvas, MSG_ROUTE_KIND, LABEL_X, SPEED_LABEL_Y);
  DrawFieldLabel(canvas, MSG_SPEED, FIELD_X, SPEED_LABEL_Y);
}

void CRoutePage::OnEvent(Event& event) {
  if (event.type == EVENT_FOCUS_GAINED) speed_.SetFocus();
}

void CRoutePage::OnChildEvent(CWidget* child, const Event& event) {
  if (child == &speed_) {
    if (event.type == EVENT_VALUE_CHANGED && editing_speed_) ChosenSpeed() = speed_.GetValue();
  } else if (event.type == EVENT_SELECTION_CHANGED) {
    OnChoice(child);
  }
}

void CRoutePage::OnChoice(const CWidget* box) {
  options_.vehicle = static_cast<Vehicle>(vehicle_.GetSelection());
  options_.calculationKind = static_cast<CalculationKind>(kind_.GetSelection());
  options_.calculationExtent = static_cast<CalculationExtent>(extent_.GetSelection());
  ChangeUnit(options_, static_cast<SpeedUnit>(unit_.GetSelection()));
  kept_road_class_row = road_class_.GetSelection();
  if (box == &road_class_ || box == &unit_) ShowSpeed();
  EnableSpeedControls();
}

// The rows begin with the highways, the speeds with the smallest streets.
int32_t& CRoutePage::ChosenSpeed() {
  return options_.speeds[SPEED_GROUP_COUNT - 1 - kept_road_class_row];
}

void CRoutePage::ShowSpeed() {
  const SpeedScale& scale = SPEED_SCALES[options_.speedUnit];
  editing_speed_ = false;
  speed_.SetRange(scale.minimum, scale.maximum, std::min(ChosenSpeed(), scale.maximum));
  editing_speed_ = true;
}

void CRoutePage::EnableSpeedControls() {
  road_class_.SetEnabled(options_.MinimisesTime());
  speed_.SetEnabled(options_.MinimisesTime());
  unit_.SetEnabled(options_.MinimisesTime());
}

}  // namespace tarnwick
