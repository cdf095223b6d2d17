#pragma once

#include <cstdint>
#include <span>

#include "foundation/io/stream.h"
#include "foundation/store/packed_image.h"
#include "foundation/store/store.h"

namespace tarnwick {

// Both ends belong to the range.
struct ByteRange {
  int64_t first = 0;
  int64_t last = -1;
};

// Where a stream's bytes lie in the store's packed image.
ByteRange PackedStreamRange(const CStore& store, int32_t stream);

// The packed image of an open store (docs/formats/store.md), produced as it is read, front to
// back. The store must not change meanwhile. An image addresses 4 GB of data; a larger store raises
// FATAL_FILE_ERROR.
class CMultiPartStream final : public CStream {
 public:
  explicit CMultiPartStream(const ObjectRef<CStore>& store);

  int64_t Position() const override { return position_; }
  int64_t Size() const override { return size_; }
  // Offset 0 starts again; any other is ignored.
  void Seek(int64_t offset) override;
  int32_t Read(void* buffer, int32_t count) override;

  void SetSize(int64_t /*size*/) override {}
  void Write(const void* /*buffer*/, int32_t /*count*/) override {}
  void Close() override {}

 private:
  enum class Phase { DATA, DIRECTORY, TRAILER, DONE };

  // The image is a run of items: each stream with its padding, each directory entry, the trailer.
  struct Cursor {
    Phase phase = Phase::DATA;
    int32_t stream = 0;
    int64_t item_offset = 0;
    uint32_t stream_start = 0;  // In the directory: where the current stream's data starts.
  };

  int64_t ItemSize() const;
  void Produce(std::span<uint8_t> out) const;
  void NextItem();

  ObjectRef<CStore> store_;
  int64_t position_ = 0;
  int64_t size_ = 0;
  Cursor cursor_;
};

}  // namespace tarnwick
