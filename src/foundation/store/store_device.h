#pragma once

#include <cstdint>

#include "foundation/core/object.h"
#include "foundation/store/store_address.h"
#include "foundation/store/stored_value.h"

namespace tarnwick {

enum StoreDeviceKind { DEVICE_PAGED_FILE = 0, DEVICE_PACKED_IMAGE = 1 };

// A numbered set of growable byte streams: what a store keeps its data in.
//
// Stream numbers and offsets usually come from a file, so every operation checks them and raises
// FATAL_DATA_CORRUPT for a stream that does not exist or a range that does not lie inside it.
class CStoreDevice : public CObject {
 public:
  static constexpr int32_t DELETED_STREAM_SIZE = -1;

  // Makes an empty stream, reusing the most recently deleted number.
  virtual int32_t CreateStream() = 0;
  virtual void DeleteStream(int32_t stream) = 0;
  // The highest stream number; -1 without streams.
  virtual int32_t LastStreamIndex() const = 0;
  virtual bool IsStream(int32_t stream) const = 0;
  // DELETED_STREAM_SIZE for a deleted number.
  virtual int32_t StreamSize(int32_t stream) const = 0;
  // Bytes gained are zero.
  virtual void SetStreamSize(int32_t stream, int32_t size) = 0;
  virtual void Read(int32_t stream, int32_t offset, int32_t length, void* buffer) = 0;
  virtual void Write(int32_t stream, int32_t offset, int32_t length, const void* bytes) = 0;
  virtual StoreDeviceKind Kind() const = 0;

  // Grows a stream by `length` zero bytes and returns the offset of the first. A stream that would
  // pass 2 GB raises FATAL_FILE_ERROR.
  int32_t GrowStream(int32_t stream, int32_t length);

  // One storable value (see stored_value.h).
  template <typename T>
  T ReadValue(StoreAddress at) {
    StoredBytes<T> bytes;
    Read(at.stream, at.offset, STORED_SIZE_OF<T>, bytes.data());
    return DecodeStored<T>(bytes.data());
  }
  template <std::endian ORDER = std::endian::little, typename T>
  void WriteValue(StoreAddress at, const T& value) {
    Write(at.stream, at.offset, STORED_SIZE_OF<T>, EncodeStored<ORDER>(value).data());
  }
};

// Raw access that leaves the device alone when the length is 0 or less.
inline void StoreDeviceRead(CStoreDevice& device, int32_t stream, int32_t offset, int32_t length,
                            void* buffer) {
  if (length > 0) device.Read(stream, offset, length, buffer);
}
inline void StoreDeviceWrite(CStoreDevice& device, int32_t stream, int32_t offset, int32_t length,
                             const void* bytes) {
  if (length > 0) device.Write(stream, offset, length, bytes);
}

}  // namespace tarnwick
