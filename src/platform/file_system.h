// Files and folders by their program paths (see system_path.h). Nothing here raises a fatal error.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

constexpr uint32_t ATTR_DRIVE = 0x08;
constexpr uint32_t ATTR_FOLDER = 0x10;
constexpr uint32_t ATTR_FILE = 0x80;

struct DirEntry {
  uint32_t attributes = 0;
  String name;  // Without its folder; for a drive, its letter and ":".
};

using CDirEntryArray = CVector<DirEntry>;

// One of the ATTR_ values, or nothing when the path does not exist. One trailing backslash is
// ignored.
std::optional<uint32_t> OsGetFileAttributes(const String& path);

// The entries of a folder, unsorted and with "." and "..". The empty path and "\" list the drives.
std::optional<CDirEntryArray> OsListDirectory(const String& path);

// The size of a file without opening it; nothing for a folder or a missing file.
std::optional<int64_t> FileSize64(const String& path);

// True when both paths exist and lead to one file, however they are spelt or linked.
bool OsIsSameFile(const String& a, const String& b);

bool OsDeleteFile(const String& path);

// Gives a file a new path on the same volume in one step, replacing any file that is there, even an
// open one.
bool OsRenameFile(const String& from, const String& to);

// The same, but never replacing a file: false when the new path is taken.
bool OsRenameFileKeeping(const String& from, const String& to);

// Creates one folder. False when its parent is missing or the name is taken.
bool OsCreateDirectory(const String& path);

// Removes an empty folder.
bool OsRemoveDirectory(const String& path);

// Returns once the contents of a file, or the names in a folder, are on the disk.
bool OsSyncPath(const String& path);

// Where temporary files go; it ends in a backslash.
String OsGetTempFolder();

// Creates an empty file with a unique name beginning "tmp" in the temporary folder and returns its
// path, or the empty text when it cannot.
String OsGetTempFileName();

// Creates a private folder in the temporary folder, named `prefix` and the lowest free number.
std::optional<String> OsCreateTempFolder(const String& prefix);

// Creates an empty file with a unique name in the folder of `path`, to be renamed to `path` later.
// It takes the permissions of the file at `path`. Fails when `path` is a folder or write-protected.
// The name is that of a work file (see work_file.h).
std::optional<String> OsCreateFileBeside(const String& path);

// True for an existing path that is neither a folder nor a drive.
bool FileExists(const String& path);

// True for an existing folder or drive.
bool DirectoryExists(const String& path);

inline bool FileDelete(const String& path) { return OsDeleteFile(path); }
inline String TempFileName() { return OsGetTempFileName(); }

}  // namespace tarnwick
