#pragma once

#include <cstdint>

#include "foundation/core/fatal.h"
#include "foundation/io/stream.h"

namespace tarnwick {

// Reads `count` bytes that the file's format promises; anything less is corrupt.
inline void ReadExact(CStream& stream, void* buffer, int32_t count) {
  CheckData(count >= 0 && stream.Read(buffer, count) == count);
}

// Moves to an offset that the file's format promises; one outside the stream is corrupt.
inline void SeekExact(CStream& stream, int64_t offset) {
  CheckData(offset >= 0 && offset <= stream.Size());
  stream.Seek(offset);
}

}  // namespace tarnwick
