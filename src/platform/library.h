// Shared libraries that are loaded while the program runs.
#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

struct OsLibrary;

// Loads a library by its program path; a bare file name is looked for where the system keeps its
// libraries. Null when it cannot be loaded.
OsLibrary* OsLoadLibrary(const String& name);

// Null is allowed.
void OsFreeLibrary(OsLibrary* library);

// The address of an entry point. Null when the library is null or does not export it.
void* OsFindEntryPoint(OsLibrary* library, const char* name);

}  // namespace tarnwick
