// Reading bytes in sequence.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "foundation/core/object.h"
#include "foundation/core/string.h"
#include "foundation/io/stream.h"

namespace tarnwick {

class CInput : public CObject {
 public:
  // The number of bytes read: fewer than asked at the end, -1 on failure.
  virtual int32_t Read(void* buffer, int32_t count) = 0;
  virtual bool AtEnd() const = 0;
};

// Reads a stream from its position on.
class CStreamReader : public CInput {
 public:
  explicit CStreamReader(ObjectRef<CStream> stream) : stream_(std::move(stream)) {}

  // Opens a file read-only. Any failure, now or later, raises FATAL_FILE_ERROR.
  static ObjectRef<CStreamReader> FromPath(const String& path);

  int32_t Read(void* buffer, int32_t count) override;
  bool AtEnd() const override { return StreamAtEnd(Stream()); }

  CStream& Stream() const { return *stream_.Get(); }

 private:
  ObjectRef<CStream> stream_;
};

// Closes the stream for all who hold it.
inline void StreamAdapterClose(CStreamReader& reader) { reader.Stream().Close(); }

// As `CInput::Read`, but a count of 0 does not reach the input.
int32_t InputRead(CInput& input, void* buffer, int32_t count);

// Each gives nothing, or false, when the input ends or fails before the whole value is read.
[[nodiscard]] std::optional<uint8_t> ReadByte(CInput& input);
[[nodiscard]] std::optional<int32_t> ReadInt32(CInput& input);  // Little-endian.

// Replaces the characters of `text` by as many bytes of the input. A failure leaves it as it was.
[[nodiscard]] bool ReadChars(CInput& input, String& text);

}  // namespace tarnwick
