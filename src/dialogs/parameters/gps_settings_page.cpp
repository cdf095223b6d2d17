#include "dialogs/parameters/gps_settings_page.h"

#include "dialogs/parameters/tabbed_dialog.h"
#include "engine/gps/gps_receiver.h"
#include "foundation/core/text.h"
#include "foundation/locale/messages.h"

namespace tarnwick {
namespace {

constexpr int LABEL_X = 16;

}  // namespace

CGpsSettingsPage::CGpsSettingsPage(CWidget* parent, bool allow_switching)
    : CFillPanel(parent), activation_(this, MessageList({MSG_DEACTIVATED, MSG_ACTIVATED})) {
  activation_.Place(68, 5, 128, 21);
  port_.Place(68, 30, 28, 21);
  speed_.Place(99, 30, 97, 21);
  for (const int rate : GPS_BAUD_RATES) speed_.AddItem(StrFromInt(rate) + " bauds");
  speed_.SetVisibleRows(GPS_BAUD_RATES.size());

  const CGpsReceiver& receiver = GetGpsReceiver();
  activation_.SetSelection(receiver.IsActive());
  activation_.SetEnabled(allow_switching);
  port_.SetRange(MIN_GPS_PORT, MAX_GPS_PORT, receiver.GetPort());
  speed_.SetSelection(receiver.GetBaudIndex());
  loaded_ = true;
}

void CGpsSettingsPage::Paint(CCanvas& canvas) {
  CFillPanel::Paint(canvas);
  DrawFieldLabel(canvas, MSG_GPS, LABEL_X, activation_);
  DrawFieldLabel(canvas, MSG_PORT, LABEL_X, port_);
}

void CGpsSettingsPage::OnEvent(Event& event) {
  if (event.type == EVENT_FOCUS_GAINED) port_.SetFocus();
}

void CGpsSettingsPage::OnChildEvent(CWidget* child, const Event& event) {
  if (!loaded_) return;
  CGpsReceiver& receiver = GetGpsReceiver();
  if (child == &activation_ && event.type == EVENT_SELECTION_CHANGED) {
    receiver.Enable(activation_.GetSelection() != 0);
  } else if (child == &port_ && event.type == EVENT_VALUE_CHANGED) {
    receiver.SetPort(port_.GetValue(), receiver.GetBaudIndex());
  } else if (child == &speed_ && event.type == EVENT_SELECTION_CHANGED) {
    receiver.SetPort(receiver.GetPort(), speed_.GetSelection());
  }
}

}  // namespace tarnwick
