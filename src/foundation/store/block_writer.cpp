#include "foundation/store/block_writer.h"

#include <algorithm>

#include "foundation/store/read_exact.h"
#include "foundation/store/zlib_codec.h"

namespace tarnwick {
namespace {

constexpr int ZLIB_LEVEL = 9;

void WriteBytes(CStream& output, std::span<const std::byte> bytes) {
  output.Write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

template <typename T>
void WriteTable(CStream& output, const CPagedArray<T>& table) {
  for (const auto& page : table.Pages()) WriteBytes(output, std::as_bytes(page.Span()));
}

}  // namespace

bool CBlockWriter::WriteFile(CStream& source, int32_t block_size, CBlockProgress* progress,
                             CStream& output) {
  TW_ASSERT(IsContainerBlockSize(block_size));
  header_ = {.block_size = block_size, .data_size = source.Size()};
  if (header_.BlockCount() >= INT32_MAX) RaiseFatalError(FATAL_FILE_ERROR);
  block_count_ = static_cast<int32_t>(header_.BlockCount());
  if (progress != nullptr && !progress->NextPart(block_count_)) return false;

  sizes_ = CPagedArray16(block_count_);
  MarkMethods();
  output.SetSize(0);
  WriteHeaderAndTables(output);
  if (!WriteBlocks(source, progress, output)) return false;
  header_.file_size = output.Size();
  WriteHeaderAndTables(output);
  return true;
}

void CBlockWriter::MarkMethods() {
  methods_ = CBitArray(block_count_);
  for (const ByteRange& range : lz77_ranges_) {
    if (range.last < range.first) continue;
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
    sizes_[block] = static_cast<uint16_t>(stored.size() - 1);
    if (progress != nullptr && !progress->Step()) return false;
  }
  return true;
}

std::span<const uint8_t> CBlockWriter::CompressBlock(std::span<const uint8_t> block,
                                                     BlockMethod method,
                                                     std::span<uint8_t> scratch) {
  size_t size = block.size();
  if (method == BLOCK_NRV2E) {
    size = compressor_.Compress(block, scratch);
  } else if (method == BLOCK_ZLIB) {
    const ZlibResult result = ZlibCompress(block, scratch, ZLIB_LEVEL);
    if (result.status == ZLIB_OK) size = result.length;
  }
  return size < block.size() ? scratch.first(size) : block;
}

}  // namespace tarnwick
