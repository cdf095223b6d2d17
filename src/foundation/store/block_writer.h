#pragma once

#include <cstdint>
#include <span>

#include "foundation/containers/array.h"
#include "foundation/io/stream.h"
#include "foundation/store/container_format.h"
#include "foundation/store/multi_part_stream.h"
#include "foundation/store/nrv2e_compressor.h"
#include "foundation/store/paged_array.h"

namespace tarnwick {

// What a container's writer reports to. False from either operation cancels the write.
class CBlockProgress : public CObject {
 public:
  // After each block.
  virtual bool Step() = 0;
  // Once, before the first block.
  virtual bool NextPart(int32_t block_count) = 0;
};

// Writes a stream as a block container.
class CBlockWriter : public CObject {
 public:
  // Blocks that touch one of the ranges of the source are coded with LZ77, the others with zlib.
  explicit CBlockWriter(CVector<ByteRange> lz77_ranges) : lz77_ranges_(std::move(lz77_ranges)) {}

  // Replaces what `output` holds. The block size is a power of two up to 65536; `progress` may be
  // null. False when cancelled, which leaves the output unfinished. With more than one thread,
  // blocks are coded on that many threads of their own at once (no more than there are blocks), to
  // the same bytes.
  bool WriteFile(CStream& source, int32_t block_size, CBlockProgress* progress, CStream& output,
                 int threads = 1);

  // The bytes to store: the start of `scratch`, or the block itself when coding it fails or does
  // not make it smaller. Twice the block's length of scratch is always enough, and LZ77 needs it.
  std::span<const uint8_t> CompressBlock(std::span<const uint8_t> block, BlockMethod method,
                                         std::span<uint8_t> scratch);

 private:
  void MarkMethods();
  void WriteHeaderAndTables(CStream& output) const;
  bool WriteBlocks(CStream& source, CBlockProgress* progress, CStream& output);
  // Reads the blocks of a batch one after the other and codes them on the threads.
  bool WriteBlocksOnThreads(CStream& source, CBlockProgress* progress, CStream& output,
                            int threads);

  CVector<ByteRange> lz77_ranges_;
  BlockContainerHeader header_;
  int32_t block_count_ = 0;
  CBitArray methods_;
  CPagedArray16 sizes_;  // Each stored size less one.
  CNrv2eCompressor compressor_;
};

}  // namespace tarnwick
