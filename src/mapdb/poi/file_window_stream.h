#pragma once

#include <cstdint>
#include <optional>

#include "foundation/io/file_stream.h"

namespace tarnwick {

// The part of a file behind a small header, as a stream of its own. The header marks the file as
// open until Close, so that a file left behind by a crash can be told from a sound one. Releasing
// the stream without closing it leaves the mark. Any failure raises FATAL_FILE_ERROR.
class CFileWindowStream : public CStream {
 public:
  static constexpr int32_t HEADER_SIZE = 8;

  // Whether an open file bears the mark, or is too short for a header. Nothing when it cannot be
  // read.
  static std::optional<bool> IsMarkedOpen(CFileStream& file);
  // Marks a file that the caller holds open for writing as closed cleanly, and syncs it. For a file
  // left marked that has been found sound. False when it cannot be written.
  static bool ClearMark(CFileStream& file);

  // Takes over a file that is open for writing, and so its lock. It must not bear the mark.
  void Open(const ObjectRef<CFileStream>& file);

  int64_t Position() const override { return file_->Position() - HEADER_SIZE; }
  int64_t Size() const override { return file_->Size() - HEADER_SIZE; }
  void Seek(int64_t offset) override;
  void SetSize(int64_t size) override { file_->SetSize(size + HEADER_SIZE); }
  int32_t Read(void* buffer, int32_t count) override;
  void Write(const void* buffer, int32_t count) override;
  // Takes the mark off once everything else is on the disk.
  void Close() override;

 private:
  // Leaves the position at the start of the window.
  void WriteMark(bool open);

  ObjectRef<CFileStream> file_;
};

}  // namespace tarnwick
