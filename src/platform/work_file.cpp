#include "platform/work_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/path.h"
#include "platform/descriptor.h"
#include "platform/file.h"
#include "platform/file_gate.h"
#include "platform/file_system.h"
#include "platform/leftovers.h"
#include "platform/numbered_name.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

// A work file's name is this, the number of the process that made it, "-" and a number. The dot
// keeps it out of listings.
constexpr std::string_view WORK_FILE_PREFIX = ".tarnwick-work-";

std::atomic<bool> unnamed_work_files_allowed = true;

std::string FolderOf(const std::string& system_path) {
  return system_path.substr(0, system_path.rfind('/') + 1);
}

std::string DescriptorPath(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

// Calls `make` with this process's work file names in the folder, which ends in a slash, until it
// succeeds; `make` must fail with EEXIST on a name that is taken.
template <typename Make>
std::optional<std::string> MakeWorkName(const std::string& folder, Make make) {
  // Outside the program's folder no start would delete those that ended processes left.
  OsDeleteStaleWorkFiles(FromSystemPath(folder));
  return CreateNumbered(folder + std::string(WORK_FILE_PREFIX) + std::to_string(getpid()) + "-",
                        make);
}

// The status of the file that a work file is to replace, which is nothing when there is none yet.
// False when it is no file or is write-protected.
bool CanReplace(const std::string& target, std::optional<struct stat>& old) {
  struct stat status;
  if (target.empty()) return false;
  if (stat(target.c_str(), &status) != 0) return errno == ENOENT;
  old = status;
  // The caller may tell the user why.
  if (S_ISDIR(status.st_mode)) errno = EISDIR;
  return S_ISREG(status.st_mode) && access(target.c_str(), W_OK) == 0;
}

// Memory cards know no permissions, so a refusal here is no failure.
void TakePermissions(int file, const std::optional<struct stat>& old) {
  if (old) fchmod(file, old->st_mode & ACCESSPERMS);
}

std::optional<String> CreateNamed(const std::string& target,
                                  const std::optional<struct stat>& old) {
  const std::optional<std::string> path = MakeWorkName(FolderOf(target), [&](const char* work) {
    const Descriptor file(open(work, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE));
    if (file.IsOpen()) TakePermissions(file.Get(), old);
    return file.IsOpen();
  });
  return path ? std::optional(FromSystemPath(*path)) : std::nullopt;
}

// The number of the process whose work file has this name; nothing for any other name.
std::optional<pid_t> WorkFileOwner(std::string_view name) {
  if (!name.starts_with(WORK_FILE_PREFIX)) return std::nullopt;
  name.remove_prefix(WORK_FILE_PREFIX.size());
  const size_t dash = name.find('-');
  const auto is_number = [](std::string_view digits) {
    return !digits.empty() && digits.size() <= 9 &&
           digits.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (dash == std::string_view::npos || !is_number(name.substr(0, dash)) ||
      !is_number(name.substr(dash + 1))) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

bool HasEnded(pid_t process) { return process > 0 && kill(process, 0) != 0 && errno == ESRCH; }

}  // namespace

std::optional<String> OsCreateFileBeside(const String& path) {
  const std::string target = ToSystemPath(path);
  std::optional<struct stat> old;
  if (!IsFileChangeAllowed(FileChange::CREATE) || !CanReplace(target, old)) return std::nullopt;
  return CreateNamed(target, old);
}

OsWorkFile::~OsWorkFile() {
  if (anonymous_ >= 0) {
    close(anonymous_);
  } else if (IsOpen()) {
    OsDeleteFile(path_);
    OsForgetLeftover(path_);
  }
}

bool OsWorkFile::Create(const String& destination) {
  TW_ASSERT(!IsOpen());
  const std::string target = ToSystemPath(destination);
  std::optional<struct stat> old;
  if (!IsFileChangeAllowed(FileChange::CREATE) || !CanReplace(target, old)) return false;
  destination_ = destination;

  // A file without a name, reached through its descriptor until it is linked into place.
  Descriptor file(unnamed_work_files_allowed
                      ? open(FolderOf(target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, DEFFILEMODE)
                      : -1);
  if (file.IsOpen() && access(DescriptorPath(file.Get()).c_str(), F_OK) == 0) {
    TakePermissions(file.Get(), old);
    path_ = FromSystemPath(DescriptorPath(file.Get()));
    anonymous_ = file.Release();
    return true;
  }
  path_ = CreateNamed(target, old).value_or(String());
  if (IsOpen()) OsNoteLeftover(path_);
  return IsOpen();
}

bool OsWorkFile::Commit() {
  if (!IsOpen() || !(anonymous_ >= 0 ? CommitAnonymous() : CommitNamed())) return false;
  path_ = String();
  // The file is replaced whatever comes of this; it only makes the new name outlast a power cut.
  const String folder = PathDirectory(destination_);
  OsSyncPath(folder.IsEmpty() ? "." : folder);
  return true;
}

bool OsWorkFile::CommitNamed() {
  if (!OsSyncPath(path_) || !OsRenameFile(path_, destination_)) return false;
  OsForgetLeftover(path_);
  return true;
}

bool OsWorkFile::CommitAnonymous() {
  if (!OsSyncFile(anonymous_) || !IsFileChangeAllowed(FileChange::RENAME)) return false;
  const std::string source = DescriptorPath(anonymous_);
  const std::string target = ToSystemPath(destination_);
  const auto link_to = [&](const char* path) {
    return linkat(AT_FDCWD, source.c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0;
  };
  if (!link_to(target.c_str())) {
    if (errno != EEXIST) return false;
    // A link cannot replace a file, so the work file takes a name for as long as a rename takes.
    const std::optional<std::string> named = MakeWorkName(FolderOf(target), link_to);
    if (!named) return false;
    if (std::rename(named->c_str(), target.c_str()) != 0) {
      unlink(named->c_str());
      return false;
    }
  }
  close(anonymous_);
  anonymous_ = -1;
  return true;
}

void OsAllowUnnamedWorkFiles(bool allowed) { unnamed_work_files_allowed = allowed; }

void OsDeleteStaleWorkFiles(const String& folder) {
  DIR* listing = opendir(ToSystemPath(folder).c_str());
  if (!listing) return;
  while (const dirent* entry = readdir(listing)) {
    const std::optional<pid_t> owner = WorkFileOwner(entry->d_name);
    struct stat status;
    if (owner && HasEnded(*owner) &&
        fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode) && IsFileChangeAllowed(FileChange::DELETE)) {
      unlinkat(dirfd(listing), entry->d_name, 0);
    }
  }
  closedir(listing);
}

}  // namespace tarnwick
