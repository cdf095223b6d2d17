// Storable values (see stored_value.h) at the position of a file whose errors the caller handles.
#pragma once

#include <optional>

#include "foundation/io/file_stream.h"
#include "foundation/store/stored_value.h"

namespace tarnwick {

// Nothing when the file ends first or cannot be read.
template <typename T>
std::optional<T> ReadStored(CFileStream& file) {
  StoredBytes<T> bytes;
  if (file.Read(bytes.data(), STORED_SIZE_OF<T>) != STORED_SIZE_OF<T>) return std::nullopt;
  return DecodeStored<T>(bytes.data());
}

template <typename T>
[[nodiscard]] bool WriteStored(CFileStream& file, const T& value) {
  file.Write(EncodeStored(value).data(), STORED_SIZE_OF<T>);
  return !file.HasError();
}

[[nodiscard]] inline bool TrySeek(CFileStream& file, int64_t offset) {
  file.Seek(offset);
  return !file.HasError();
}

// While it lives, a failure of the file only sets its error flag.
class QuietFileErrors {
 public:
  explicit QuietFileErrors(CFileStream& file) : file_(file), raised_(file.RaisesOnError()) {
    file.SetRaiseOnError(false);
  }
  QuietFileErrors(const QuietFileErrors&) = delete;
  QuietFileErrors& operator=(const QuietFileErrors&) = delete;
  ~QuietFileErrors() { file_.SetRaiseOnError(raised_); }

 private:
  CFileStream& file_;
  bool raised_;
};

}  // namespace tarnwick
