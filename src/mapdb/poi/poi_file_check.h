#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "foundation/io/file_stream.h"

namespace tarnwick {

// Whether the POI file that `file` has open holds a sound store: one that opens, whose every part
// holds what the store's changes leave there (CPoiStore::CheckWhole), whose categories and POIs all
// read, that takes a change and closes again. A file of no more than its header holds none. The
// store's own checks end the process on damage, so it is tried on a copy in memory, in a copy of
// the process. Nothing when that could not be tried. Leaves the file as it was, but not its
// position.
std::optional<bool> CanReadPoiFile(CFileStream& file);

// What the check does in the copy: opens the store of the bytes behind a POI file's header, checks
// it whole, reads every category and POI, makes a change and closes it, all in memory. Damage
// raises the storage engine's fatal errors.
void UsePoiStore(CByteArray store_bytes);

}  // namespace tarnwick
