// Inside the program a path has a drive and backslashes, as in C:\maps\north.fdb. The platform
// layer maps it to the system's own form.
#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

// The text before the last backslash; without one, the drive with its colon, or nothing.
String PathDirectory(const String& path);
// The text after the last backslash or, without one, after the drive.
String PathFileName(const String& path);
// The text after the file name's last dot; empty when it has none.
String PathExtension(const String& path);
// The path without that dot and the extension.
String PathStripExtension(const String& path);
// The folder and the name with one backslash between them.
String PathJoin(const String& folder, const String& name);

}  // namespace tarnwick
