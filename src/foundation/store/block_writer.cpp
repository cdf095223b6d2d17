/*
 * Compresses a stream block by block into a container: a header, one bit per block for its coder,
 * a table of stored sizes, then the blocks back to back. WriteFile counts the blocks and marks
 * their methods first, then writes header and tables twice: once to take up their room, once with
 * the real sizes. In between, the blocks go through CodeBlock, either one at a time or in batches
 * on threads, and are appended in source order both ways. Header, tables and compressor are
 * members, so a writer handles one file at a time.
 */
#include "foundation/store/block_writer.h"

#include <algorithm>
#include <vector>

#include "foundation/core/memory.h"
#include "foundation/store/read_exact.h"
#include "foundation/store/zlib_codec.h"
#include "platform/thread.h"

namespace tarnwick {
namespace {

constexpr int ZLIB_LEVEL = 9;
// Coded on threads, a batch gives each this many blocks.
constexpr int32_t BLOCKS_PER_THREAD = 16;

void WriteBytes(CStream& output, std::span<const std::byte> bytes) {
  output.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

template <typename T>
void WriteTable(CStream& output, const CPagedArray<T>& table) {
  for (const auto& page : table.Pages()) WriteBytes(output, std::as_bytes(page.Span()));
}

// A zlib call that fails leaves `size` at the block's length, which selects the raw bytes below.
// The result points into `block` or `scratch` and is good until that buffer is overwritten.
std::span<const uint8_t> CodeBlock(std::span<const uint8_t> block, BlockMethod method,
                                   std::span<uint8_t> scratch, CNrv2eCompressor& compressor) {
  size_t size = block.size();
  if (method == BLOCK_NRV2E) {
    size = compressor.Compress(block, scratch);
  } else if (method == BLOCK_ZLIB) {
    const ZlibResult result = ZlibCompress(block, scratch, ZLIB_LEVEL);
    if (result.status == ZLIB_OK) size = result.length;
  }
  // Strictly smaller, because a stored size equal to the block's length marks it as uncompressed:
  // 8192 bytes coded to 8192 have to go out raw.
  return size < block.size() ? scratch.first(size) : block;
}

// A block of a batch, as read and as coded.
struct BatchBlock {
  SharedBuffer<uint8_t> bytes;
  SharedBuffer<uint8_t> scratch;
  int32_t length = 0;
  BlockMethod method = BLOCK_ZLIB;
  // Borrows from `bytes` or `scratch`, so neither may be refilled before this is written out.
  std::span<const uint8_t> stored;
};

// One thread's share of a batch: every `step`th block from `first`.
struct BatchShare {
  std::span<BatchBlock> blocks;
  int first = 0;
  int step = 1;
  CNrv2eCompressor* compressor = nullptr;
  OsThread thread;

  static void Code(void* context) {
    auto& share = *static_cast<BatchShare*>(context);
    // Coding allocates on every thread at once.
    const ThreadBlockCache cache;
    // With 3 threads, share 1 codes blocks 1, 4, 7 and so on. No two shares meet in a block, so
    // they need no lock, and a share that starts past the end of a short last batch codes nothing.
    for (size_t i = share.first; i < share.blocks.size(); i += share.step) {
      BatchBlock& block = share.blocks[i];
      block.stored = CodeBlock(block.bytes.Span().first(block.length), block.method,
                               block.scratch.Span(), *share.compressor);
    }
  }
};

}  // namespace

bool CBlockWriter::WriteFile(CStream& source, int32_t block_size, CBlockProgress* progress,
                             CStream& output, int threads) {
  TW_ASSERT(IsContainerBlockSize(block_size));
  header_ = {.block_size = block_size, .data_size = source.Size()};
  // The count has 64 bits and is checked before it is narrowed to the int32_t that indexes both
  // tables.
  if (header_.BlockCount() >= INT32_MAX) RaiseFatalError(FATAL_FILE_ERROR);
  block_count_ = static_cast<int32_t>(header_.BlockCount());
  // Asked before the output is cut to nothing, so a cancel here leaves its old contents in place.
  if (progress != nullptr && !progress->NextPart(block_count_)) return false;

  sizes_ = CPagedArray16(block_count_);
  MarkMethods();
  output.SetSize(0);
  // Takes up the room ahead of the blocks. The sizes are not known yet and file_size is 0, which
  // is what a cancelled write leaves behind.
  WriteHeaderAndTables(output);
  // A thread without a block of its own would only hold its buffers.
  threads = static_cast<int>(std::min<int64_t>(threads, block_count_));
  // An empty source brings `threads` down to 0 and goes to WriteBlocks, whose loop then has
  // nothing to do.
  if (!(threads > 1 ? WriteBlocksOnThreads(source, progress, output, threads)
                    : WriteBlocks(source, progress, output))) {
    return false;
  }
  header_.file_size = output.Size();
  // Covers the same bytes as the first time, since the lengths of the tables depend on
  // block_count_ alone.
  WriteHeaderAndTables(output);
  return true;
}

void CBlockWriter::MarkMethods() {
  methods_ = CBitArray(block_count_);
  for (const ByteRange& range : lz77_ranges_) {
    if (range.last < range.first) continue;
    // Both ends are inclusive: with blocks of 8192 bytes, a range from 10000 to 20000 marks blocks
    // 1 and 2. The cap keeps a range that runs past the source within the table.
    const int64_t last = std::min<int64_t>(range.last / header_.block_size, block_count_ - 1);
    for (int64_t block = range.first / header_.block_size; block <= last; ++block) {
      methods_.Set(static_cast<int32_t>(block));
    }
  }
}

void CBlockWriter::WriteHeaderAndTables(CStream& output) const {
  output.Seek(0);
  output.Write(EncodeStored(header_).data(), STORED_SIZE_OF<BlockContainerHeader>);
  WriteTable(output, methods_.Words());
  WriteTable(output, sizes_);
}

bool CBlockWriter::WriteBlocks(CStream& source, CBlockProgress* progress, CStream& output) {
  const SharedBuffer<uint8_t> bytes(header_.block_size);
  const SharedBuffer<uint8_t> scratch(2 * header_.block_size);
  source.Seek(0);
  for (int32_t block = 0; block < block_count_; ++block) {
    const int32_t length = header_.BlockLength(block);
    ReadExact(source, bytes.Data(), length);
    const BlockMethod method = methods_.Test(block) ? BLOCK_NRV2E : BLOCK_ZLIB;
    const auto stored = CompressBlock(bytes.Span().first(length), method, scratch.Span());
    WriteBytes(output, std::as_bytes(stored));
    // Less one, so that a full block of 65536 bytes fits 16 bits as 65535.
    sizes_[block] = static_cast<uint16_t>(stored.size() - 1);
    if (progress != nullptr && !progress->Step()) return false;
  }
  return true;
}

bool CBlockWriter::WriteBlocksOnThreads(CStream& source, CBlockProgress* progress, CStream& output,
                                        int threads) {
  // Allocated once and reused by each batch. 4 threads and blocks of 8192 bytes make 64 entries of
  // 24576 bytes, 1.5 MiB in all.
  std::vector<BatchBlock> batch(static_cast<size_t>(BLOCKS_PER_THREAD) * threads);
  for (BatchBlock& block : batch) {
    block.bytes = SharedBuffer<uint8_t>(header_.block_size);
    block.scratch = SharedBuffer<uint8_t>(2 * header_.block_size);
  }
  std::vector<CNrv2eCompressor> compressors(threads);
  std::vector<BatchShare> shares(threads);
  source.Seek(0);
  for (int32_t first = 0; first < block_count_; first += std::ssize(batch)) {
    const auto count =
        static_cast<size_t>(std::min<int64_t>(std::ssize(batch), block_count_ - first));
    // Reading stays on the calling thread, as the source has a single position that the blocks
    // advance in turn.
    for (size_t i = 0; i < count; ++i) {
      BatchBlock& block = batch[i];
      const auto number = static_cast<int32_t>(first + i);
      block.length = header_.BlockLength(number);
      block.method = methods_.Test(number) ? BLOCK_NRV2E : BLOCK_ZLIB;
      ReadExact(source, block.bytes.Data(), block.length);
    }
    for (int t = 0; t < threads; ++t) {
      BatchShare& share = shares[t];
      share.blocks = std::span(batch).first(count);
      share.first = t;
      share.step = threads;
      share.compressor = &compressors[t];
      // A share whose thread does not start is coded right here, so the batch is complete either
      // way.
      if (!share.thread.Start(BatchShare::Code, &share)) BatchShare::Code(&share);
    }
    // The shares set `stored`, so they must all be done before the loop below reads it and before
    // the next batch refills the buffers.
    for (BatchShare& share : shares) share.thread.Join();
    for (size_t i = 0; i < count; ++i) {
      WriteBytes(output, std::as_bytes(batch[i].stored));
      sizes_[static_cast<int32_t>(first + i)] = static_cast<uint16_t>(batch[i].stored.size() - 1);
      if (progress != nullptr && !progress->Step()) return false;
    }
  }
  return true;
}

std::span<const uint8_t> CBlockWriter::CompressBlock(std::span<const uint8_t> block,
                                                     BlockMethod method,
                                                     std::span<uint8_t> scratch) {
  return CodeBlock(block, method, scratch, compressor_);
}

}  // namespace tarnwick
