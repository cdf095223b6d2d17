// The random-access byte stream that every file of the program is read and written through.
#pragma once

#include <cstdint>

#include "foundation/core/object.h"

namespace tarnwick {

// One thread at a time may use a stream. How a failure is reported is up to each kind of stream.
class CStream : public CObject {
 public:
  virtual int64_t Position() const = 0;
  virtual int64_t Size() const = 0;

  // Moves to an offset from 0 to the size.
  virtual void Seek(int64_t offset) = 0;

  // Cuts or lengthens the stream. A position beyond the new end moves to that end.
  virtual void SetSize(int64_t size) = 0;

  // The number of bytes read: fewer than asked at the end, -1 on failure.
  virtual int32_t Read(void* buffer, int32_t count) = 0;

  // Writes at the position and advances it, lengthening the stream as needed.
  virtual void Write(const void* buffer, int32_t count) = 0;

  virtual void Close() = 0;

  // A stream that makes its bytes a block at a time, decompressing them, gives the size of those
  // blocks: a read that starts and ends at their edges decodes nothing it does not return. 0 for
  // a stream whose reads cost by their length alone.
  virtual int32_t ReadBlockSize() const { return 0; }
};

inline bool StreamAtEnd(const CStream& stream) { return stream.Position() == stream.Size(); }

}  // namespace tarnwick
