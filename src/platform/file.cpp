#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/descriptor.h"
#include "platform/file_gate.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

static_assert(sizeof(off_t) == sizeof(int64_t), "Map files can be larger than 2 GB.");

OsFileHandle OpenExclusively(const String& path, int flags, bool sequential) {
  // O_NONBLOCK keeps a pipe from holding up the open, and O_CLOEXEC keeps a program that we start
  // from inheriting the lock.
  Descriptor file(
      open(ToSystemPath(path).c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, DEFFILEMODE));
  struct stat status;
  if (!file.IsOpen() || fstat(file.Get(), &status) != 0) return INVALID_FILE_HANDLE;
  if (!S_ISREG(status.st_mode)) {
    // The system opened it, so the reason would be whatever an earlier call left behind.
    errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    return INVALID_FILE_HANDLE;
  }
  if (!file.Claim()) return INVALID_FILE_HANDLE;
  posix_fadvise(file.Get(), 0, 0, sequential ? POSIX_FADV_SEQUENTIAL : POSIX_FADV_RANDOM);
  return file.Release();
}

bool Truncate(OsFileHandle file, int64_t size) {
  return RetryInterrupted([&] { return ftruncate(file, size); }) == 0;
}

void StepBack(OsFileHandle file, int32_t count) { lseek(file, -count, SEEK_CUR); }

}  // namespace

OsFileHandle OsCreateFile(const String& path, bool sequential) {
  if (!IsFileChangeAllowed(FileChange::CREATE)) return INVALID_FILE_HANDLE;
  // No O_TRUNC: the file is emptied only once it is known to be ours.
  Descriptor file(OpenExclusively(path, O_RDWR | O_CREAT, sequential));
  return file.IsOpen() && Truncate(file.Get(), 0) ? file.Release() : INVALID_FILE_HANDLE;
}

OsFileHandle OsOpenFile(const String& path, bool sequential, bool read_only) {
  return OpenExclusively(path, read_only ? O_RDONLY : O_RDWR, sequential);
}

bool OsOpenFoundFileInUse() { return errno == EWOULDBLOCK; }

bool OsCloseFile(OsFileHandle file) { return close(file) == 0; }

std::optional<int64_t> OsGetFileSize(OsFileHandle file) {
  struct stat status;
  if (fstat(file, &status) != 0) return std::nullopt;
  return status.st_size;
}

std::optional<uint64_t> OsGetFileTime(OsFileHandle file) {
  constexpr uint64_t NANOSECONDS_PER_SECOND = 1'000'000'000;
  struct stat status;
  if (fstat(file, &status) != 0) return std::nullopt;
  return static_cast<uint64_t>(status.st_mtim.tv_sec) * NANOSECONDS_PER_SECOND +
         status.st_mtim.tv_nsec;
}

bool OsSeekFile(OsFileHandle file, int64_t offset) {
  const std::optional<int64_t> size = OsGetFileSize(file);
  return size && offset >= 0 && offset <= *size && lseek(file, offset, SEEK_SET) == offset;
}

bool OsSetFileSize(OsFileHandle file, int64_t size) {
  const int64_t position = lseek(file, 0, SEEK_CUR);
  if (position < 0 || !IsFileChangeAllowed(FileChange::RESIZE) || !Truncate(file, size)) {
    return false;
  }
  return position <= size || lseek(file, size, SEEK_SET) == size;
}

std::optional<int32_t> OsReadFile(OsFileHandle file, void* buffer, int32_t count) {
  if (count < 0) return std::nullopt;
  int32_t done = 0;
  while (done < count) {
    const ssize_t got = RetryInterrupted(
        [&] { return read(file, static_cast<char*>(buffer) + done, count - done); });
    if (got == 0) break;
    if (got < 0) {
      StepBack(file, done);
      return std::nullopt;
    }
    done += static_cast<int32_t>(got);
  }
  return done;
}

bool OsWriteFile(OsFileHandle file, const void* buffer, int32_t count) {
  if (count < 0 || !IsFileChangeAllowed(FileChange::WRITE)) return false;
  for (int32_t done = 0; done < count;) {
    const ssize_t put = RetryInterrupted(
        [&] { return write(file, static_cast<const char*>(buffer) + done, count - done); });
    if (put <= 0) {
      StepBack(file, done);
      return false;
    }
    done += static_cast<int32_t>(put);
  }
  return true;
}

bool OsSyncFile(OsFileHandle file) {
  // EINVAL comes from a volume that has nothing to sync to.
  return IsFileChangeAllowed(FileChange::SYNC) && (fsync(file) == 0 || errno == EINVAL);
}

}  // namespace tarnwick
