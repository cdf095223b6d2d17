#pragma once

#include <cstdint>

#include "foundation/core/object.h"
#include "foundation/store/resident_blocks.h"

namespace tarnwick {

// A fixed number of bytes, reached by offset. A range outside them raises FATAL_DATA_CORRUPT.
class CByteDevice : public CObject {
 public:
  virtual uint64_t Size() const = 0;
  virtual void Read(uint64_t offset, int32_t length, void* buffer) = 0;
  virtual void Write(uint64_t offset, int32_t length, const void* bytes) = 0;
  // The device's cache, if it has one to show. Good for the device's life.
  virtual ResidentBlocks Resident() const { return {}; }
};

inline void ByteDeviceRead(CByteDevice& device, uint64_t offset, int32_t length, void* buffer) {
  if (length != 0) device.Read(offset, length, buffer);
}

}  // namespace tarnwick
