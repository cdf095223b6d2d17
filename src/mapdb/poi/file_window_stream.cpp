#include "mapdb/poi/file_window_stream.h"

#include "foundation/core/fatal.h"
#include "platform/file_system.h"
#include "platform/system_error.h"

namespace tarnwick {
namespace {

constexpr int OPEN_MARK_OFFSET = 4;

[[noreturn]] void RaiseFileError() { RaiseFatalError(FATAL_FILE_ERROR); }

}  // namespace

std::optional<bool> CFileWindowStream::IsMarkedOpen(CFileStream& file) {
  if (file.Size() < HEADER_SIZE) return true;
  uint8_t mark = 0;
  file.Seek(OPEN_MARK_OFFSET);
  if (file.HasError() || file.Read(&mark, 1) != 1) return std::nullopt;
  return mark != 0;
}

bool CFileWindowStream::ClearMark(CFileStream& file) {
  const uint8_t mark = 0;
  file.Seek(OPEN_MARK_OFFSET);
  if (!file.HasError()) file.Write(&mark, 1);
  if (!file.HasError()) file.Sync();
  return !file.HasError();
}

bool CFileWindowStream::Create(const String& path) {
  file_ = MakeRef<CFileStream>(/*raise_on_error=*/false);
  if (!file_->Create(path, /*sequential=*/true)) return false;
  uint8_t header[HEADER_SIZE] = {};
  header[OPEN_MARK_OFFSET] = 1;
  file_->Write(header, HEADER_SIZE);
  // As when opening: the open mark is on the disk before any data, so that a new file cut short
  // by a power failure never reads as closed cleanly.
  file_->Sync();
  if (file_->HasError()) {
    // What the user is told is why the header could not be written, not how the cleanup went.
    const int cause = OsLastError();
    file_->Close();
    FileDelete(path);
    OsSetLastError(cause);
    return false;
  }
  file_->SetRaiseOnError(true);
  return true;
}

void CFileWindowStream::Open(const ObjectRef<CFileStream>& file) {
  file_ = file;
  file_->SetRaiseOnError(true);
  if (IsMarkedOpen(*file_).value_or(true)) RaiseFileError();
  WriteMark(true);
}

void CFileWindowStream::Seek(int64_t offset) {
  if (offset < 0 || offset > Size()) RaiseFileError();
  file_->Seek(offset + HEADER_SIZE);
}

int32_t CFileWindowStream::Read(void* buffer, int32_t count) {
  return count > 0 ? file_->Read(buffer, count) : 0;
}

void CFileWindowStream::Write(const void* buffer, int32_t count) {
  if (count > 0) file_->Write(buffer, count);
}

void CFileWindowStream::Close() {
  if (!file_->IsOpen()) return;
  file_->Sync();
  WriteMark(false);
  file_->Close();
}

void CFileWindowStream::WriteMark(bool open) {
  const uint8_t mark = open;
  file_->Seek(OPEN_MARK_OFFSET);
  file_->Write(&mark, 1);
  file_->Sync();
  file_->Seek(HEADER_SIZE);
}

}  // namespace tarnwick
