#pragma once

#include "foundation/core/string.h"
#include "foundation/store/store.h"

namespace tarnwick {

enum class MapFileKind {
  NONE,
  PAGED,   // "dtb": the store itself, which can be written to
  PACKED,  // "fdb" or "fdp": compressed and read-only
};

// By the extension, in any letter case.
MapFileKind MapFileKindOf(const String& path);

// The store of a map file, whose root is the map's header; close it with StoreClose. Null for a
// path of no map kind. A file that cannot be read raises FATAL_FILE_ERROR, a damaged one
// FATAL_DATA_CORRUPT.
ObjectRef<CStore> OpenMapStore(const String& path);

}  // namespace tarnwick
