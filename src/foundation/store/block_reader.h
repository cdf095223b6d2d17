#pragma once

#include <cstdint>
#include <span>

#include "foundation/core/shared_buffer.h"
#include "foundation/io/stream.h"
#include "foundation/store/container_format.h"
#include "foundation/store/paged_array.h"

namespace tarnwick {

// The uncompressed bytes of a block container as a read-only stream. It caches nothing: reads of
// whole blocks are the cheap ones. A container that does not hold what its header and tables name
// raises FATAL_DATA_CORRUPT when it is opened, a block that does not decode when it is read.
class CBlockReader final : public CStream {
 public:
  // Reads the header and the tables, and decodes no block: enough to tell whether the container
  // is sound, not yet to read from it. False when the container is damaged: its header is not that
  // of a block container, or its header, its tables or its stored blocks do not all lie inside the
  // container, or it is shorter than the writer recorded or was never finished.
  bool Load(const ObjectRef<CStream>& container);
  // Loads the container for reading. Raises FATAL_DATA_CORRUPT where Load fails.
  void Open(const ObjectRef<CStream>& container);

  const BlockContainerHeader& Header() const { return header_; }
  // Where a stored block starts in the container; for the block count, where the last one ends.
  int64_t BlockOffset(int32_t block) const {
    return group_starts_[block >> group_shift_] + offsets_in_group_[block];
  }

  // Fills `block` from its stored bytes.
  static void DecodeBlock(std::span<const uint8_t> stored, BlockMethod method,
                          std::span<uint8_t> block);

  int64_t Position() const override { return position_; }
  int64_t Size() const override { return header_.data_size; }
  void Seek(int64_t offset) override { position_ = offset; }
  int32_t Read(void* buffer, int32_t count) override;
  // Closes the container.
  void Close() override { container_->Close(); }
  int32_t ReadBlockSize() const override { return header_.block_size; }

  // Refused.
  void SetSize(int64_t size) override;
  void Write(const void* buffer, int32_t count) override;

 private:
  bool LoadHeader();
  bool LoadTables();
  int32_t ReadWholeBlocks(int32_t first, std::span<uint8_t> out);
  int32_t ReadPartOfBlock(int32_t block, int32_t start, std::span<uint8_t> out);

  ObjectRef<CStream> container_;
  BlockContainerHeader header_;
  int32_t block_count_ = 0;
  int64_t position_ = 0;
  CBitArray methods_;
  // A group is as many blocks as hold 64 KB, so an offset within one fits 16 bits.
  int group_shift_ = 0;
  CPagedArray64 group_starts_;
  CPagedArray16 offsets_in_group_;
  SharedBuffer<uint8_t> read_buffer_;
};

}  // namespace tarnwick
