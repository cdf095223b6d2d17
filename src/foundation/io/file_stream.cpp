#include "foundation/io/file_stream.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/core/fatal.h"

namespace tarnwick {

CFileStream::~CFileStream() { CFileStream::Close(); }

bool CFileStream::Create(const String& path, bool sequential) {
  Close();
  return Adopt(OsCreateFile(path, sequential));
}

bool CFileStream::Open(const String& path, bool sequential, bool read_only) {
  Close();
  return Adopt(OsOpenFile(path, sequential, read_only));
}

void CFileStream::Seek(int64_t offset) {
  if (Report(offset == position_ || OsSeekFile(handle_, offset))) position_ = offset;
}

void CFileStream::SetSize(int64_t size) {
  if (!Report(size == size_ || OsSetFileSize(handle_, size))) return;
  size_ = size;
  position_ = std::min(position_, size);
}

int32_t CFileStream::Read(void* buffer, int32_t count) {
  const std::optional<int32_t> read = OsReadFile(handle_, buffer, count);
  if (!Report(read.has_value())) return -1;
  position_ += *read;
  return *read;
}

void CFileStream::Write(const void* buffer, int32_t count) {
  if (!Report(count == 0 || OsWriteFile(handle_, buffer, count))) return;
  position_ += count;
  size_ = std::max(size_, position_);
}

void CFileStream::Close() {
  if (IsOpen()) OsCloseFile(std::exchange(handle_, INVALID_FILE_HANDLE));
}

void CFileStream::Sync() { Report(OsSyncFile(handle_)); }

uint64_t CFileStream::GetFileTime() {
  const std::optional<uint64_t> time = OsGetFileTime(handle_);
  Report(time.has_value());
  return time.value_or(0);
}

bool CFileStream::Adopt(OsFileHandle handle) {
  handle_ = handle;
  // Asking about no file would overwrite the system's reason for the failed open.
  const std::optional<int64_t> size = IsOpen() ? OsGetFileSize(handle_) : std::nullopt;
  if (!size) Close();
  position_ = 0;
  size_ = size.value_or(0);
  return Report(IsOpen());
}

bool CFileStream::Report(bool succeeded) {
  error_ = !succeeded;
  if (error_ && raise_on_error_) RaiseFatalError(FATAL_FILE_ERROR);
  return succeeded;
}

}  // namespace tarnwick
