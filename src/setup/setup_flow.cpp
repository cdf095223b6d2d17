/*
 * Picks the installer to run by probing for Palm Desktop and RAPI. One of them alone leads to its
 * own installer, both together make the user choose, and neither gives a message and still counts
 * as success. The fatal-error hook goes in first, so it covers the probes too.
 */
#include "setup/setup_flow.h"

#include "foundation/core/fatal.h"
#include "handheld/palm_desktop.h"
#include "handheld/remote_api.h"
#include "platform/leftovers.h"
#include "platform/window/display.h"
#include "setup/choice_form.h"
#include "setup/palm_installer.h"
#include "setup/pocket_pc_form.h"
#include "setup/setup_messages.h"

namespace tarnwick {
namespace {

bool RapiPresent() {
  const bool present = RapiLoad();
  RapiUnload();
  return present;
}

void ReportNoHandheld() { ShowSetupMessage(SETUP_MSG_NO_HANDHELD); }

}  // namespace

bool RunSetup() {
  SetFatalErrorHook([](FatalError) {
    OsDeleteLeftovers();
    ShowSetupMessage(SETUP_MSG_TRANSFER_FAILED);
  });
  const bool palm = PalmDesktopPresent();
  if (!RapiPresent()) {
    if (palm) return RunPalmSetup();
    ReportNoHandheld();
    return true;
  }
  if (!OsOpenDisplay()) {
    OsPrintMessage("Cannot open the display.", Message(SETUP_MSG_TITLE));
    return false;
  }
  // Without Palm Desktop only the Pocket PC is left, so nothing is asked.
  const std::optional<Handheld> choice = palm ? ChooseHandheld() : Handheld::POCKET_PC;
  if (!choice) return true;
  return choice == Handheld::PALM ? RunPalmSetup() : RunPocketPcSetup();
}

}  // namespace tarnwick
