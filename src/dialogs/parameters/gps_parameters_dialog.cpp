#include "dialogs/parameters/gps_parameters_dialog.h"

#include "dialogs/parameters/gps_settings_page.h"
#include "dialogs/parameters/gps_test_page.h"
#include "dialogs/parameters/tabbed_dialog.h"
#include "engine/gps/gps_receiver.h"
#include "foundation/locale/messages.h"

namespace tarnwick {
namespace {

int kept_page = 0;

class CGpsTabs : public CPageTabs {
 public:
  CGpsTabs(CWidget* parent, bool allow_switching)
      : CPageTabs(parent, kept_page), settings_(this, allow_switching) {
    SetPages({{&settings_, Message(MSG_GPS)}, {&test_, "Test"}});
  }

 private:
  CGpsSettingsPage settings_;
  CGpsTestPage test_{this};
};

class CGpsParametersDialog : public CTabbedDialog {
 public:
  explicit CGpsParametersDialog(bool allow_switching)
      : CTabbedDialog(Message(MSG_TITLE_GPS), false), tabs_(this, allow_switching) {
    SetTabs(tabs_);
  }

 private:
  CGpsTabs tabs_;
};

}  // namespace

void RunGpsParametersDialog(bool allow_switching) {
  CGpsReceiver& receiver = GetGpsReceiver();
  const bool was_parsing = receiver.GetSatelliteParsing();
  receiver.SetSatelliteParsing(true);
  CGpsParametersDialog(allow_switching).RunModal();
  receiver.SetSatelliteParsing(was_parsing);
}

}  // namespace tarnwick
