#pragma once

#include <optional>

#include "foundation/containers/sorted_array.h"
#include "platform/file_system.h"

namespace tarnwick {

// The drive and the folders of a path: "C:\maps\fr" gives "C:", "maps" and "fr".
CStringArray SplitPathComponents(const String& path);

// The folders, or for the empty path the drives, and then the files, each by name whatever the
// case. A file is listed when its extension, in upper case, is among `extensions` or there are
// none. Nothing when the folder cannot be read.
std::optional<CDirEntryArray> ListDirectorySorted(const String& path, bool folders_only,
                                                  const CStringSortedArray& extensions);

}  // namespace tarnwick
