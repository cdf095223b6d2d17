// A stream over a file, which it shares with nobody while it is open.
#pragma once

#include <cstdint>

#include "foundation/core/string.h"
#include "foundation/io/stream.h"
#include "platform/file.h"

namespace tarnwick {

// Every operation but `Close` clears the error flag and sets it when it fails. A stream that raises
// on error raises FATAL_FILE_ERROR instead of returning from a failure, so its users check nothing.
// A failure leaves position and size as they were. Reaching the end of the file is no failure.
class CFileStream : public CStream {
 public:
  explicit CFileStream(bool raise_on_error) : raise_on_error_(raise_on_error) {}
  CFileStream(const CFileStream&) = delete;
  CFileStream& operator=(const CFileStream&) = delete;
  ~CFileStream() override;

  // Both close the file held before and return whether the new one is open. `Create` empties an
  // existing file. `sequential` says that the file will be gone through from front to back.
  bool Create(const String& path, bool sequential);
  bool Open(const String& path, bool sequential, bool read_only);

  int64_t Position() const override { return position_; }
  int64_t Size() const override { return size_; }
  void Seek(int64_t offset) override;
  void SetSize(int64_t size) override;
  int32_t Read(void* buffer, int32_t count) override;
  void Write(const void* buffer, int32_t count) override;
  void Close() override;

  // Returns once everything written so far is on the disk.
  void Sync();

  // The time of the last write, to be compared for equality; 0 on failure.
  uint64_t GetFileTime();

  bool IsOpen() const { return handle_ != INVALID_FILE_HANDLE; }
  bool HasError() const { return error_; }
  bool RaisesOnError() const { return raise_on_error_; }
  void SetRaiseOnError(bool raise) { raise_on_error_ = raise; }

 private:
  bool Adopt(OsFileHandle handle);

  // Records how an operation went, raises if it must, and returns `succeeded`.
  bool Report(bool succeeded);

  OsFileHandle handle_ = INVALID_FILE_HANDLE;
  int64_t size_ = 0;
  int64_t position_ = 0;
  bool raise_on_error_;
  bool error_ = false;
};

}  // namespace tarnwick
