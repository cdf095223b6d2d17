/*
 * Puts the notice together and shows it in a box with an OK button; a known screen such as :0 adds
 * a second line that names it in quotes.
 */
#include "shell/already_running.h"

#include "foundation/core/code_page.h"
#include "foundation/locale/messages.h"
#include "gui/native/native_message_box.h"

namespace tarnwick {

String AlreadyRunningText(const std::optional<std::string>& screen) {
  String text = Message(MSG_ALREADY_RUNNING);
  if (screen)
    text += "\n" + Message(MSG_RUNNING_ON_DISPLAY) + " \"" + FromNativeText(*screen) + "\".";
  return text;
}

void TellAlreadyRunning(const std::optional<std::string>& screen) {
  NativeMessageBox(AlreadyRunningText(screen), "", BOX_OK | BOX_INFORMATION_ICON);
}

}  // namespace tarnwick
