#pragma once

#include <optional>

#include "foundation/locale/messages.h"
#include "gui/controls/edit_field.h"
#include "gui/controls/option_button.h"
#include "gui/desktop/fill_panel.h"

namespace tarnwick {

// Latitude and longitude as whole degrees, decimal minutes and a hemisphere. An edit that would
// make either invalid is undone; any other change by the user sends EVENT_VALUE_CHANGED.
class CCoordinatesEntryPanel : public CFillPanel {
 public:
  explicit CCoordinatesEntryPanel(CWidget* parent) : CFillPanel(parent) {}

  // Degrees, west and south negative. The setters ignore a value that is out of range.
  double GetLatitude() const { return latitude_.Value(); }
  double GetLongitude() const { return longitude_.Value(); }
  void SetLatitude(double degrees) { latitude_.Show(degrees); }
  void SetLongitude(double degrees) { longitude_.Show(degrees); }

  void Paint(CCanvas& canvas) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  // The controls of one coordinate.
  class Row {
   public:
    Row(CWidget* panel, int top, double limit, MessageId positive, MessageId negative);

    double Value() const { return value_; }
    void Show(double value);
    // Follows the user's change of a control. False when that is another row's, or was undone.
    bool TakeChange(const CWidget* control);

   private:
    std::optional<double> Read() const;
    void Accept(double value);

    CEditField degrees_;
    CEditField minutes_;
    CRadioButton positive_;
    CRadioButton negative_;
    double limit_;
    double value_ = 0;
    String accepted_degrees_;
    String accepted_minutes_;
  };

  Row latitude_{this, 13, 90, MSG_NORTH, MSG_SOUTH};
  Row longitude_{this, 40, 180, MSG_EAST, MSG_WEST};
};

}  // namespace tarnwick
