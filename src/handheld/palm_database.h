#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

// The type and the creator of the handheld program's data files.
inline constexpr char PALM_DATA_TYPE[] = "DATA";
inline constexpr char PALM_CREATOR[] = "QLTX";

// Wraps a file into a Palm OS record database, whose records joined are the file again. The name is
// stored in capitals, cut to 31 bytes and ended with a zero; the codes have four characters. A file
// that cannot be read or written, or is too large for the format, raises FATAL_FILE_ERROR.
void WritePdbFile(const String& source_path, const String& destination_path, const String& name,
                  const String& type, const String& creator);

// The same, answering false in place of the fatal error. Part of the destination may be left.
bool TryWritePdbFile(const String& source_path, const String& destination_path, const String& name,
                     const String& type, const String& creator);

}  // namespace tarnwick
