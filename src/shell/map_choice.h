// Which map to open. The maps are the "fdb" files of the program folder.
#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

// Full paths, sorted by name; none when the folder cannot be listed.
CStringArray ListMapFiles(const String& folder);

// A map by its extension and by its header. A file that is short or cannot be read is not, nor is
// one that another program has open.
bool IsUsableMapFile(const String& path);

// Asks until the user picks a usable map, telling why a choice is not. Nothing on Cancel, when
// there is no map, and when the choice is `current_path`, which is empty while no map is open.
std::optional<String> ChooseMap(const String& current_path);

// The map of the last run while it is usable, else the user's choice.
std::optional<String> ChooseFirstMap();

}  // namespace tarnwick
