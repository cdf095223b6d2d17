#pragma once

#include "gui/controls/edit_field.h"

namespace tarnwick {

// An edit field for a 32-bit integer, from 0 to 10 at first. Nothing above the maximum can be
// typed. A text that is still short of the minimum can, and becomes the minimum when the focus
// leaves.
class CNumberField : public CEditField {
 public:
  explicit CNumberField(CWidget* parent, WidgetFlags border = WIDGET_BORDER_SUNKEN);

  void SetRange(int32_t minimum, int32_t maximum, int32_t value);
  // A value that could not be typed leaves the text as it is.
  void SetValue(int32_t value);
  int32_t GetValue() const;

  void OnEvent(Event& event) override;

 protected:
  bool AcceptText(const String& candidate) override;

 private:
  int32_t minimum_ = 0;
  int32_t maximum_ = 10;
};

}  // namespace tarnwick
