// What dialogs ask of the window that hosts AppDesktop, and of the system around it.
#pragma once

#include "foundation/containers/array.h"
#include "foundation/core/geometry.h"
#include "foundation/core/string.h"

namespace tarnwick {

class CWidget;

// The part of the screen that dialogs may use.
Rect GetWorkArea();
// A rectangle of this size, or as much as fits, in the middle of the work area.
Rect CentredInWorkArea(int width, int height);
// Gives a small chooser its size and place.
void CentreCompactDialog(CWidget& dialog);

// A desktop computer has none of these: it answers false and ignores the requests.
bool HostIsInputPanelShown();
void HostShowInputPanel(bool show);
bool HostIsTaskBarShown();
void HostShowTaskBar(bool show);
bool HostHasAddressBook();
void HostOpenAddressBook();
void HostSaveAddress(const CStringArray& lines);

// Empty when the clipboard holds no text.
String ClipboardGetText();
void ClipboardSetText(const String& text);

// In pairs around long work. Only the handheld layout shows anything.
void BusyIndicatorOn();
void BusyIndicatorOff();

}  // namespace tarnwick
