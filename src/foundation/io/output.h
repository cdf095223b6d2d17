// Writing bytes in sequence.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "foundation/core/object.h"
#include "foundation/core/string.h"
#include "foundation/io/stream.h"

namespace tarnwick {

class COutput : public CObject {
 public:
  virtual void Write(const void* buffer, int32_t count) = 0;
};

enum WriteMode {
  WRITE_CREATE = 0,  // Creates the file or empties it.
  WRITE_APPEND = 1,  // Goes on after the last byte of an existing file.
};

// Writes a stream from its position on.
class CStreamWriter : public COutput {
 public:
  explicit CStreamWriter(ObjectRef<CStream> stream) : stream_(std::move(stream)) {}

  // Any failure, now or later, raises FATAL_FILE_ERROR.
  static ObjectRef<CStreamWriter> FromPath(const String& path, WriteMode mode);

  void Write(const void* buffer, int32_t count) override;

  CStream& Stream() const { return *stream_.Get(); }

 private:
  ObjectRef<CStream> stream_;
};

// Closes the stream for all who hold it.
inline void StreamAdapterClose(CStreamWriter& writer) { writer.Stream().Close(); }

// As `COutput::Write`, but a count of 0 does not reach the output.
void OutputWrite(COutput& output, const void* buffer, int32_t count);

void WriteByte(COutput& output, uint8_t value);
void WriteInt32(COutput& output, int32_t value);  // Little-endian.
void WriteByteArray(COutput& output, std::span<const uint8_t> bytes);

// The characters only: no length and no terminator.
void WriteStringChars(COutput& output, const String& text);

}  // namespace tarnwick
