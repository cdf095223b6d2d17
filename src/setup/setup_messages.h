// The setup program's own message list, and how it shows messages.
#pragma once

#include "foundation/locale/messages.h"
#include "setup/setup_message_ids.h"

namespace tarnwick {

// For SetMessageList; Message then takes a SetupMessageId.
const ResourceList* SetupMessageList();

// A box with an OK button and the icon of the kind.
void ShowSetupMessageBox(MessageKindId kind, const String& text);
void ShowSetupMessage(SetupMessageId message);

// "Cannot copy the file :" with a path in the system's spelling.
String CannotCopyText(const String& path);
void ReportCannotCopy(const String& path);

}  // namespace tarnwick
