#include "dialogs/search/coordinates_entry_panel.h"

#include <cmath>

#include "foundation/core/text.h"
#include "foundation/locale/coordinate_text.h"
#include "gui/graphics/ui_text.h"
#include "gui/services/dialog_layout.h"

namespace tarnwick {
namespace {

constexpr int MAX_MINUTES_LENGTH = 7;
constexpr int MINUTES_PER_DEGREE = 60;

// An empty field counts as 0.
std::optional<double> ReadNumber(const CEditField& field, bool fraction_allowed) {
  return field.GetText().IsEmpty() ? 0.0 : ParseCoordinateNumber(field.GetText(), fraction_allowed);
}

void Restore(CEditField& field, const String& text) {
  if (field.GetText() == text) return;
  field.SetText(text);
  field.CaretToEnd();
}

}  // namespace

void CCoordinatesEntryPanel::Paint(CCanvas& canvas) {
  CFillPanel::Paint(canvas);
  DrawLabel(canvas, MSG_LATITUDE, 2, 15);
  DrawLabel(canvas, MSG_LONGITUDE, 2, 43);
  for (const int top : {14, 40})
    DrawUiText(canvas, UI_FONT_NORMAL, "\xB0", 100, top, UiColour(COLOUR_BLACK));
}

void CCoordinatesEntryPanel::OnChildEvent(CWidget* child, const Event& event) {
  if (event.type != EVENT_VALUE_CHANGED) return;
  if (latitude_.TakeChange(child) || longitude_.TakeChange(child)) NotifyValueChanged();
}

CCoordinatesEntryPanel::Row::Row(CWidget* panel, int top, double limit, MessageId positive,
                                 MessageId negative)
    : degrees_(panel),
      minutes_(panel),
      positive_(panel, StrSub(Message(positive), 0, 1)),
      negative_(panel, StrSub(Message(negative), 0, 1)),
      limit_(limit) {
  degrees_.Place(64, top, 33, degrees_.GetHeight());
  minutes_.Place(111, top, 49, minutes_.GetHeight());
  positive_.Place(168, top + 3, positive_.GetWidth(), positive_.GetHeight());
  negative_.Place(200, top + 3, negative_.GetWidth(), negative_.GetHeight());
  Show(0);
}

void CCoordinatesEntryPanel::Row::Show(double value) {
  if (!(std::abs(value) <= limit_)) return;
  const CoordinateTexts texts = SplitCoordinate(value);
  degrees_.SetText(texts.degrees);
  minutes_.SetText(texts.minutes);
  positive_.SetChecked(value >= 0);
  negative_.SetChecked(value < 0);
  Accept(value);
}

bool CCoordinatesEntryPanel::Row::TakeChange(const CWidget* control) {
  if (control == &positive_ || control == &negative_) {
    (control == &positive_ ? negative_ : positive_).SetChecked(false);
  } else if (control != &degrees_ && control != &minutes_) {
    return false;
  }
  const std::optional<double> value = Read();
  if (value) {
    Accept(*value);
  } else {
    Restore(degrees_, accepted_degrees_);
    Restore(minutes_, accepted_minutes_);
  }
  return value.has_value();
}

std::optional<double> CCoordinatesEntryPanel::Row::Read() const {
  const std::optional<double> degrees = ReadNumber(degrees_, false);
  const std::optional<double> minutes = ReadNumber(minutes_, true);
  if (!degrees || !minutes || *minutes >= MINUTES_PER_DEGREE ||
      minutes_.GetText().Length() > MAX_MINUTES_LENGTH) {
    return std::nullopt;
  }
  const double magnitude = *degrees + *minutes * (1.0 / MINUTES_PER_DEGREE);
  if (magnitude > limit_) return std::nullopt;
  return negative_.IsChecked() ? -magnitude : magnitude;
}

void CCoordinatesEntryPanel::Row::Accept(double value) {
  value_ = value;
  accepted_degrees_ = degrees_.GetText();
  accepted_minutes_ = minutes_.GetText();
}

}  // namespace tarnwick
