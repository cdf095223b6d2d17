// The save dialog's way through the folders. A folder has no trailing backslash; the root is "C:".
#pragma once

#include <optional>

#include "foundation/core/string.h"
#include "gui/native/file_filter.h"
#include "platform/file_system.h"

namespace tarnwick {

// The user's own folder, or the root when there is none.
String HomeFolder();

// The full path that a text typed in a folder stands for. The text may be a name or a path,
// relative or not, with slashes or backslashes, "." and "..", and a leading "~" for the user's
// folder.
String ResolveTypedPath(const String& folder, const String& typed);

// The folders in a folder, then its files of one type, each sorted and without the hidden ones.
// Nothing when it cannot be read.
std::optional<CDirEntryArray> ListFolder(const String& folder, const FileType& type);

// Finds out by trying, and leaves nothing changed.
bool CanWriteFile(const String& path);

}  // namespace tarnwick
