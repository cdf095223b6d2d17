// The connection to a Pocket PC and the work on its files. Paths are the device's, such as
// \My Documents\a.fdp. For the user-interface thread.
#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/function_ref.h"
#include "foundation/core/string.h"
#include "foundation/io/stream.h"

namespace tarnwick {

enum class RapiConnection { CONNECTED, LIBRARY_MISSING, NO_DEVICE };

// Waits five seconds at most. Only CONNECTED leaves the library loaded, until RapiDisconnect; all
// that follows here needs that connection.
RapiConnection RapiConnect();
void RapiDisconnect();

bool RapiFileExists(const String& path);
bool RapiFolderExists(const String& path);
// Creates what is missing of a chain of folders, parents first.
bool RapiCreateFolders(const String& path);
// The directory part of a path; empty when that is the whole path.
String PathParentFolder(const String& path);

// The cards' folders in the device's root, in the order the device lists them.
CStringArray RapiListStorageCards();
std::optional<String> RapiGetDocumentsFolder();
// The programs folder of the Start menu.
std::optional<String> RapiGetProgramsFolder();

// Replaces any shortcut at that path. The target is a command line.
bool RapiCreateShortcut(const String& shortcut, const String& target);

enum class CopyResult { COPIED = 0, CANCELLED = -1, FAILED = -2 };

inline constexpr int RAPI_BLOCK_SIZE = 65536;

// Writes the rest of a stream to a new file, creating its folders. `go_on` gets the size of each
// block that was written and cancels by answering false. No partial file is left on the device.
CopyResult RapiCopyStream(CStream& source, const String& path, FunctionRef<bool(int)> go_on);

}  // namespace tarnwick
