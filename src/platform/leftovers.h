// Files and folders that only the work which made them would delete again: the temporary files of
// an export, the work file of a replacement, the work folder of an installation. A fatal error ends
// the process without that work, so its hook deletes them.
#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

// Notes a path that exists now or is about to. Forgetting one that was never noted does nothing.
void OsNoteLeftover(const String& path);
void OsForgetLeftover(const String& path);

// Deletes every noted file, and every noted folder once it is empty, the latest first. Meant for
// the fatal-error hook, on any thread; no file gate can stop it.
void OsDeleteLeftovers();

}  // namespace tarnwick
