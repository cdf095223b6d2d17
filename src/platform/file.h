// Open files. `CFileStream` is the usual way to use them.
//
// A file is shared with nobody: while one handle is open, every other attempt to open or create the
// same file fails, in this process as in others. Nothing here raises a fatal error.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/core/string.h"

namespace tarnwick {

using OsFileHandle = int;
constexpr OsFileHandle INVALID_FILE_HANDLE = -1;

// Creates the file, or empties an existing one, for reading and writing. A file that is in use is
// left untouched. `sequential` tells the system whether reading ahead pays.
OsFileHandle OsCreateFile(const String& path, bool sequential);

// Opens an existing ordinary file; folders, pipes and devices are refused.
OsFileHandle OsOpenFile(const String& path, bool sequential, bool read_only);

// After OsCreateFile or OsOpenFile failed: whether another opener holding the file was the reason.
bool OsOpenFoundFileInUse();

bool OsCloseFile(OsFileHandle file);

std::optional<int64_t> OsGetFileSize(OsFileHandle file);

// The time of the last write in nanoseconds; meant to be compared for equality.
std::optional<uint64_t> OsGetFileTime(OsFileHandle file);

// Moves to an offset from 0 to the file's size; any other is refused.
bool OsSeekFile(OsFileHandle file, int64_t offset);

// Cuts the file or lengthens it with zeros. A position beyond the new end moves to that end.
bool OsSetFileSize(OsFileHandle file, int64_t size);

// The number of bytes read, which is less than `count` only at the end of the file. After a failure
// the position is where it was.
std::optional<int32_t> OsReadFile(OsFileHandle file, void* buffer, int32_t count);

// True when every byte was written. After a failure the position is where it was.
bool OsWriteFile(OsFileHandle file, const void* buffer, int32_t count);

// Returns once everything written so far is on the disk.
bool OsSyncFile(OsFileHandle file);

}  // namespace tarnwick
