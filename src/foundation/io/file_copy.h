#pragma once

#include "foundation/core/string.h"
#include "foundation/io/file_stream.h"

namespace tarnwick {

// Writes what follows the source's position to the destination. False when either fails.
bool CopyRestOfFile(CFileStream& source, CFileStream& destination);

// False when a file cannot be opened, read or written; part of the destination may then be left.
bool CopyLocalFile(const String& source_path, const String& destination_path);

}  // namespace tarnwick
