/*
 * Looks up setup messages by number and shows them in native boxes. A numbered message and a
 * failed copy both end in ShowSetupMessageBox, where the kind decides the icon.
 */
#include "setup/setup_messages.h"

#include "foundation/core/code_page.h"
#include "gui/native/native_message_box.h"
#include "platform/system_path.h"

namespace tarnwick {

namespace resource_data {
extern const uint32_t SETUP_MESSAGES[];
}

namespace {

int IconFor(MessageKindId kind) {
  switch (kind) {
    case MESSAGE_TEXT:
    case MESSAGE_INFO: return BOX_INFORMATION_ICON;
    case MESSAGE_QUESTION: return BOX_QUESTION_ICON;
    case MESSAGE_WARNING: return BOX_WARNING_ICON;
    case MESSAGE_ERROR: return BOX_STOP_ICON;
  }
  // Only a value outside the kinds above gets here; 0 adds no icon flag.
  return 0;
}

}  // namespace

const ResourceList* SetupMessageList() { return ResListAt(resource_data::SETUP_MESSAGES); }

void ShowSetupMessageBox(MessageKindId kind, const String& text) {
  NativeMessageBox(text, "", BOX_OK | IconFor(kind));
}

// Needs SetupMessageList to be the current list, since the one number looks up both kind and text.
void ShowSetupMessage(SetupMessageId message) {
  ShowSetupMessageBox(MessageKind(message), Message(message));
}

String CannotCopyText(const String& path) {
  return Message(SETUP_MSG_CANNOT_COPY) + " " + FromUtf8(ToSystemPath(path));
}

void ReportCannotCopy(const String& path) {
  ShowSetupMessageBox(MESSAGE_ERROR, CannotCopyText(path));
}

}  // namespace tarnwick
