/*
 * Shifts positions past a small header and keeps an open mark in one of its bytes. Open sets the
 * mark before the caller can write, and Close clears it after the data is synced, so a set mark
 * means that the file was not closed in order.
 */
#include "mapdb/poi/file_window_stream.h"

#include "foundation/core/fatal.h"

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
  // Errors are tested after each step, so nothing is written at a wrong position after a failed
  // seek.
  if (!file.HasError()) file.Write(&mark, 1);
  if (!file.HasError()) file.Sync();
  return !file.HasError();
}

void CFileWindowStream::Open(const ObjectRef<CFileStream>& file) {
  file_ = file;
  file_->SetRaiseOnError(true);
  // A mark that cannot be read counts as set, so the file is refused.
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
  // Syncing first matters: were the mark cleared earlier, a crash could leave a file that looks
  // closed but lacks data.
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
