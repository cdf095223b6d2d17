// Modal boxes with an icon, a wrapped text and one or two buttons, drawn on the desktop.
#pragma once

#include "foundation/core/string.h"
#include "resources/image_ids.h"

namespace tarnwick {

class CDesktop;

// True when the first button was pressed; false for the second, a close request or a quit. An empty
// `cancel_caption` leaves the second button out.
bool RunMessageBox(CDesktop* desktop, const String& title, const String& text,
                   const String& ok_caption, const String& cancel_caption, MessageBoxIconId icon);
inline constexpr auto& QueryMessageBox = RunMessageBox;

// The width at which a box wraps its text.
int MessageBoxWrapWidth(int screen_width);

// A message of the message list, with the icon of its kind and an OK button.
void ShowMessage(int message);
// True for Yes.
bool ShowYesNo(int message);

}  // namespace tarnwick
