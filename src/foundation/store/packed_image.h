#pragma once

#include <cstdint>

#include "foundation/store/byte_device.h"
#include "foundation/store/store_device.h"

namespace tarnwick {

// Where a stream lies in a packed image.
struct PackedDirectoryEntry {
  auto Fields() { return std::tie(start, end); }

  // A deleted stream ends one byte before its start, which gives -1.
  int32_t Size() const { return static_cast<int32_t>(end - start); }

  uint32_t start = 0;
  uint32_t end = 0;
};

// The device over a packed image: all streams back to back, then their directory
// (docs/formats/store.md). Streams cannot be created, deleted or resized.
class CPackedImage final : public CStoreDevice {
 public:
  // Corrupt unless the image ends in a directory that fits it.
  void Attach(const ObjectRef<CByteDevice>& bytes);
  void Detach();

  CByteDevice& Bytes() const { return *bytes_; }
  // The offset of the stream's first byte in the image.
  uint32_t StreamStart(int32_t stream) const { return Entry(stream).start; }

  int32_t CreateStream() override;
  void DeleteStream(int32_t stream) override;
  int32_t LastStreamIndex() const override { return last_stream_; }
  // True for deleted streams too.
  bool IsStream(int32_t stream) const override { return stream >= 0 && stream <= last_stream_; }
  int32_t StreamSize(int32_t stream) const override { return Entry(stream).Size(); }
  void SetStreamSize(int32_t stream, int32_t size) override;
  void Read(int32_t stream, int32_t offset, int32_t length, void* buffer) override;
  void Write(int32_t stream, int32_t offset, int32_t length, const void* bytes) override;
  StoreDeviceKind Kind() const override { return DEVICE_PACKED_IMAGE; }

 private:
  // Corrupt unless the stream lies inside the data area.
  PackedDirectoryEntry Entry(int32_t stream) const;
  uint64_t Locate(int32_t stream, int32_t offset, int32_t length) const;

  ObjectRef<CByteDevice> bytes_;
  int32_t last_stream_ = -1;
  uint32_t directory_offset_ = 0;
};

}  // namespace tarnwick
