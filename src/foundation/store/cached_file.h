#pragma once

#include <cstdint>

#include "foundation/io/stream.h"
#include "foundation/store/block_cache.h"
#include "foundation/store/byte_device.h"

namespace tarnwick {

// The bytes of a stream through a block cache. The destructor writes what has changed and closes
// the stream.
class CCachedFile final : public CByteDevice {
 public:
  CCachedFile(const ObjectRef<CStream>& stream, int32_t cache_bytes, int32_t block_size);
  ~CCachedFile() override;

  uint64_t Size() const override { return size_; }
  void Read(uint64_t offset, int32_t length, void* buffer) override;
  void Write(uint64_t offset, int32_t length, const void* bytes) override;
  ResidentBlocks Resident() const override { return cache_.Resident(); }

 private:
  // Calls visit(block, start within the block, length) for each block that the range touches.
  template <typename Visit>
  void ForEachPiece(uint64_t offset, int32_t length, Visit visit);

  ObjectRef<CStream> stream_;
  uint64_t size_;
  int32_t block_size_;
  CBlockCache cache_;
};

}  // namespace tarnwick
