#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/core/code_page.h"
#include "platform/descriptor.h"
#include "platform/file.h"
#include "platform/file_gate.h"
#include "platform/numbered_name.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

std::optional<struct stat> Status(const String& path) {
  struct stat status;
  if (stat(ToSystemPath(path).c_str(), &status) != 0) return std::nullopt;
  return status;
}

String WithoutTrailingBackslash(String path) {
  if (path.View().ends_with('\\')) path.Resize(path.Length() - 1);
  return path;
}

// A link counts as what it leads to, and a broken one as a file.
uint32_t EntryAttributes(DIR* listing, const dirent& entry) {
  bool is_folder = entry.d_type == DT_DIR;
  if (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) {
    struct stat status;
    is_folder = fstatat(dirfd(listing), entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
  }
  return is_folder ? ATTR_FOLDER : ATTR_FILE;
}

std::optional<CDirEntryArray> ReadEntries(DIR* listing) {
  CDirEntryArray entries;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(listing);
    if (!entry) return errno == 0 ? std::optional(std::move(entries)) : std::nullopt;
    entries.Append({EntryAttributes(listing, *entry), FromSystemPath(entry->d_name)});
  }
}

// With a slash at its end.
std::string TempFolderPath() {
  const char* chosen = std::getenv("TMPDIR");
  std::string folder = chosen && chosen[0] == '/' ? chosen : "/tmp";
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

}  // namespace

std::optional<uint32_t> OsGetFileAttributes(const String& path) {
  const String shortened = WithoutTrailingBackslash(path);
  const std::optional<struct stat> status = Status(shortened);
  if (!status) return std::nullopt;
  if (!S_ISDIR(status->st_mode)) return ATTR_FILE;
  return shortened.Length() == 2 && StartsWithDrive(shortened.View()) ? ATTR_DRIVE : ATTR_FOLDER;
}

std::optional<CDirEntryArray> OsListDirectory(const String& path) {
  const String folder = WithoutTrailingBackslash(path);
  if (folder.IsEmpty() || folder == "\\") return CDirEntryArray{{ATTR_DRIVE, "C:"}};
  DIR* listing = opendir(ToSystemPath(folder).c_str());
  if (!listing) return std::nullopt;
  std::optional<CDirEntryArray> entries = ReadEntries(listing);
  closedir(listing);
  return entries;
}

std::optional<int64_t> FileSize64(const String& path) {
  const std::optional<struct stat> status = Status(path);
  if (!status || S_ISDIR(status->st_mode)) return std::nullopt;
  return status->st_size;
}

bool OsIsSameFile(const String& a, const String& b) {
  const std::optional<struct stat> first = Status(a);
  const std::optional<struct stat> second = Status(b);
  return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

bool OsDeleteFile(const String& path) {
  return IsFileChangeAllowed(FileChange::DELETE) && unlink(ToSystemPath(path).c_str()) == 0;
}

bool OsRenameFile(const String& from, const String& to) {
  return IsFileChangeAllowed(FileChange::RENAME) &&
         std::rename(ToSystemPath(from).c_str(), ToSystemPath(to).c_str()) == 0;
}

bool OsRenameFileKeeping(const String& from, const String& to) {
  if (!IsFileChangeAllowed(FileChange::RENAME)) return false;
  const std::string source = ToSystemPath(from);
  const std::string target = ToSystemPath(to);
  if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  // Some volumes cannot refuse for themselves, some systems lack the call and some sandboxes refuse
  // it. Nothing else renames in our folders, so a rename after a look does the same there.
  const bool unsupported = errno == EINVAL || errno == ENOSYS || errno == EPERM;
  return unsupported && !Status(to) && std::rename(source.c_str(), target.c_str()) == 0;
}

bool OsCreateDirectory(const String& path) {
  return mkdir(ToSystemPath(path).c_str(), ACCESSPERMS) == 0;
}

bool OsRemoveDirectory(const String& path) { return rmdir(ToSystemPath(path).c_str()) == 0; }

bool OsSyncPath(const String& path) {
  const Descriptor file(open(ToSystemPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  return file.IsOpen() && OsSyncFile(file.Get());
}

String OsGetTempFolder() { return FromSystemPath(TempFolderPath()); }

String OsGetTempFileName() {
  if (!IsFileChangeAllowed(FileChange::CREATE)) return {};
  std::string path = TempFolderPath() + "tmpXXXXXX";
  const Descriptor file(mkostemp(path.data(), O_CLOEXEC));
  return file.IsOpen() ? FromSystemPath(path) : String();
}

std::optional<String> OsCreateTempFolder(const String& prefix) {
  const std::optional<std::string> folder =
      CreateNumbered(TempFolderPath() + ToNativeText(prefix),
                     [](const char* path) { return mkdir(path, S_IRWXU) == 0; });
  return folder ? std::optional(FromSystemPath(*folder)) : std::nullopt;
}

bool FileExists(const String& path) { return OsGetFileAttributes(path) == ATTR_FILE; }

bool DirectoryExists(const String& path) {
  return OsGetFileAttributes(path).value_or(0) & (ATTR_FOLDER | ATTR_DRIVE);
}

}  // namespace tarnwick
