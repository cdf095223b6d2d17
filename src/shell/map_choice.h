// Which map to open. The maps are the "fdb" files of the program folder.
#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

// Full paths, sorted by name; none when the folder cannot be listed.
CStringArray ListMapFiles(const String& folder);

// A map by its extension, its header and its tables. A file that cannot be read is not, nor is
// one that another program has open, nor one that does not hold all the blocks that its tables
// name. Whether the blocks decode is found out only as they are read.
bool IsUsableMapFile(const String& path);

// Asks until the user picks a usable map, telling why a choice is not. Nothing on Cancel, when
// there is no map, and when the choice is `current_path`, which is empty while no map is open.
std::optional<String> ChooseMap(const String& current_path);

// A map that has opened and been closed again without harm, with the rotation that it was left in.
// A run remembers the last of these, for when the next map turns out damaged; an empty path forgets
// it.
void NoteMapClosedWhole(const String& path, int32_t rotation);
// Makes the preferences name the last map noted, or none, instead of the one open, which is
// damaged: the next start then opens no damaged map unasked.
void ForgetDamagedMap();

// The map of the last run while it is usable, else the user's choice, after telling the user when
// that map is damaged.
std::optional<String> ChooseFirstMap();

}  // namespace tarnwick
