// Text on the system's clipboard. For the user-interface thread only.
#pragma once

#include <optional>

#include "foundation/core/string.h"

namespace tarnwick {

// Replaces the clipboard's contents. True when the system accepted the text.
bool OsSetClipboardText(const String& text);

// Nothing when the clipboard cannot be reached or holds no text. Lines end in `OsNewline`.
std::optional<String> OsGetClipboardText();

}  // namespace tarnwick
