// What a start says when another program already runs with its program folder on another display.
#pragma once

#include <optional>
#include <string>

#include "foundation/core/string.h"

namespace tarnwick {

// In the current language, naming the other program's screen where it is known.
String AlreadyRunningText(const std::optional<std::string>& screen);

// Shows that text in a box of its own and returns once the user has closed it, or at once without
// a display, the text then going to the standard error. Touches no file.
void TellAlreadyRunning(const std::optional<std::string>& screen);

}  // namespace tarnwick
