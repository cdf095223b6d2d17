// A store as one compressed, read-only file: its packed image in a block container.
#pragma once

#include <cstdint>

#include "foundation/core/string.h"
#include "foundation/store/block_reader.h"
#include "foundation/store/block_writer.h"
#include "foundation/store/store.h"

namespace tarnwick {

inline constexpr int32_t NO_STREAM = -1;

// Writes the store to `path`. Blocks are coded with zlib where that is allowed, except those of
// `segment_stream` (a map's road segments, or NO_STREAM), which routing reads so often that they
// get the LZ77 coder, whose blocks decode faster.
//
// False, with nothing written, unless the kind is CONTAINER_BLOCKS and the block size a power of
// two up to 65536; false, with the file deleted, when `progress` (which may be null) cancels. A
// file that cannot be written raises FATAL_FILE_ERROR. More than one thread codes the blocks on
// that many threads at once, to the same bytes.
bool WriteContainerFile(uint32_t kind, const ObjectRef<CStore>& store, int32_t segment_stream,
                        const String& path, int32_t block_size, bool zlib_allowed,
                        CBlockProgress* progress, int threads = 1);

// The container's uncompressed bytes, ready for StoreOpenPacked; null when the stream does not
// start like a block container. One that does but is damaged raises FATAL_DATA_CORRUPT.
ObjectRef<CBlockReader> OpenContainerFile(const ObjectRef<CStream>& container);

enum class ContainerCheck {
  SOUND,
  NOT_A_CONTAINER,  // Including a stream too short for the first word.
  DAMAGED,          // It starts like one, but OpenContainerFile would find it damaged.
};

// What OpenContainerFile would find, at the cost of reading the header and the tables. Whether the
// blocks decode is not looked into.
ContainerCheck CheckContainerFile(const ObjectRef<CStream>& container);

}  // namespace tarnwick
