// Opening and closing stores. A file that cannot be read or written raises FATAL_FILE_ERROR, one
// that holds no sound store FATAL_DATA_CORRUPT.
#pragma once

#include <cstdint>

#include "foundation/core/string.h"
#include "foundation/io/stream.h"
#include "foundation/store/store.h"

namespace tarnwick {

// The cache through which packed maps are read.
inline constexpr int32_t PACKED_CACHE_BYTES = 40 * 1024 * 1024;
inline constexpr int32_t PACKED_CACHE_BLOCK_SIZE = 128 * 1024;

// A new, empty store in a paged file.
ObjectRef<CStore> StoreCreateFile(const String& path, int32_t cache_bytes, int32_t page_size);
// The store of a paged file, for reading and writing. A write-protected file opens too; changing
// its store raises FATAL_FILE_ERROR, at the latest when it is closed.
ObjectRef<CStore> StoreOpenFile(const String& path, int32_t cache_bytes);
// The read-only store of a packed image, usually the result of OpenContainerFile; null is corrupt.
// Closing the store closes the stream.
ObjectRef<CStore> StoreOpenPacked(const ObjectRef<CStream>& image, int32_t cache_bytes,
                                  int32_t block_size);
// Writes what has changed, closes the file and detaches the store. Changes to a store that is
// released without being closed are lost.
void StoreClose(const ObjectRef<CStore>& store);

}  // namespace tarnwick
