#include "gui/services/host_services.h"

#include "gui/desktop/app_desktop.h"
#include "gui/desktop/desktop.h"
#include "gui/desktop/widget.h"
#include "gui/native/screen.h"
#include "gui/services/wait_panel.h"
#include "platform/clipboard.h"

namespace tarnwick {
namespace {

constexpr int COMPACT_DIALOG_WIDTH = 243;
constexpr int COMPACT_DIALOG_HEIGHT = 161;

HostData AskHost(HostProperty property, HostData data = {}) {
  AppDesktop->HostControl(property, data);
  return data;
}

}  // namespace

Rect GetWorkArea() { return AskHost(HOST_WORK_AREA).area; }

Rect CentredInWorkArea(int width, int height) {
  return CentreRect(GetWorkArea(), width, height, true);
}

void CentreCompactDialog(CWidget& dialog) {
  dialog.SetRect(CentredInWorkArea(COMPACT_DIALOG_WIDTH, COMPACT_DIALOG_HEIGHT));
}

bool HostIsInputPanelShown() { return AskHost(HOST_INPUT_PANEL_SHOWN).flag; }
void HostShowInputPanel(bool show) { AskHost(HOST_SHOW_INPUT_PANEL, {.flag = show}); }
bool HostIsTaskBarShown() { return AskHost(HOST_TASK_BAR_SHOWN).flag; }
void HostShowTaskBar(bool show) { AskHost(HOST_SHOW_TASK_BAR, {.flag = show}); }
bool HostHasAddressBook() { return AskHost(HOST_ADDRESS_BOOK).flag; }
void HostOpenAddressBook() { AskHost(HOST_SAVE_ADDRESS); }
void HostSaveAddress(const CStringArray& lines) { AskHost(HOST_SAVE_ADDRESS, {.address = &lines}); }

String ClipboardGetText() { return OsGetClipboardText().value_or(String()); }
void ClipboardSetText(const String& text) { OsSetClipboardText(text); }

void BusyIndicatorOn() {
  if (HandheldLayout) ShowWaitPanel(true);
}

void BusyIndicatorOff() {
  if (HandheldLayout) ShowWaitPanel(false);
}

}  // namespace tarnwick
