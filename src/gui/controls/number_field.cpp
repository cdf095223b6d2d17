#include "gui/controls/number_field.h"

#include "foundation/core/text.h"

namespace tarnwick {

CNumberField::CNumberField(CWidget* parent, WidgetFlags border) : CEditField(parent, border) {
  SetValue(0);
}

void CNumberField::SetRange(int32_t minimum, int32_t maximum, int32_t value) {
  minimum_ = minimum;
  maximum_ = maximum;
  SetValue(value);
}

void CNumberField::SetValue(int32_t value) { SetText(StrFromInt(value)); }

int32_t CNumberField::GetValue() const {
  const String& text = GetText();
  return text.IsEmpty() || text == "-" ? minimum_ : std::max(StrToInt(text), minimum_);
}

void CNumberField::OnEvent(Event& event) {
  if (event.type == EVENT_FOCUS_LOST) SetValue(GetValue());
  CEditField::OnEvent(event);
}

bool CNumberField::AcceptText(const String& candidate) {
  if (candidate.IsEmpty()) return true;
  if (candidate[0] == '-' && minimum_ >= 0) return false;
  if (candidate == "-") return true;

  // Stray characters, leading zeros and overflow all fail the round trip.
  const int32_t value = StrToInt(candidate);
  if (StrFromInt(value) != candidate) return false;
  // More digits may yet lift a value to a minimum that is not negative.
  return value <= maximum_ && (value >= minimum_ || minimum_ >= 0);
}

}  // namespace tarnwick
