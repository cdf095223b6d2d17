/*
 * Presents the compressed blocks of a container as one stream of plain bytes. Opening turns the
 * stored sizes into offsets, after which a block is found without a search. Read splits a request
 * into runs of whole blocks, decoded straight into the caller's buffer, and parts of blocks,
 * decoded into a temporary one. Both go through `read_buffer_`, which Open allocates and Load does
 * not.
 */
#include "foundation/store/block_reader.h"

#include <algorithm>

#include "foundation/core/math.h"
#include "foundation/store/nrv2e_decoder.h"
#include "foundation/store/read_exact.h"
#include "foundation/store/zlib_codec.h"

namespace tarnwick {
namespace {

// Must hold at least one whole block, or ReadWholeBlocks would return 0 and the loop in Read would
// never end.
constexpr int32_t READ_BUFFER_SIZE = 128 * 1024;
constexpr int32_t GROUP_BYTES = 1 << 16;

template <typename T>
bool ReadTable(CStream& container, const CPagedArray<T>& table) {
  // The array's memory is split into pages, so each takes its own read; a short read fails the
  // load.
  for (const auto& page : table.Pages()) {
    const auto size = static_cast<int32_t>(page.Span().size_bytes());
    if (container.Read(page.Data(), size) != size) return false;
  }
  return true;
}

}  // namespace

bool CBlockReader::Load(const ObjectRef<CStream>& container) {
  container_ = container;
  position_ = 0;
  // The order matters: LoadHeader leaves the container positioned at the tables, where LoadTables
  // goes on reading.
  return LoadHeader() && LoadTables();
}

void CBlockReader::Open(const ObjectRef<CStream>& container) {
  CheckData(Load(container));
  read_buffer_ = SharedBuffer<uint8_t>(READ_BUFFER_SIZE);
}

bool CBlockReader::LoadHeader() {
  StoredBytes<BlockContainerHeader> bytes;
  container_->Seek(0);
  if (container_->Read(bytes.data(), bytes.size()) != std::ssize(bytes)) return false;
  header_ = DecodeStored<BlockContainerHeader>(bytes.data());
  if (header_.kind != CONTAINER_BLOCKS || !IsContainerBlockSize(header_.block_size)) return false;
  // The count stays below INT32_MAX because the offset table has one entry more and the loop over
  // it counts one further.
  if (header_.data_size < 0 || header_.BlockCount() >= INT32_MAX) return false;
  // The writer records the size last, so a container without it was never finished, and one
  // shorter than it was cut short, as an interrupted copy leaves it.
  if (header_.file_size <= 0 || header_.file_size > container_->Size()) return false;
  block_count_ = static_cast<int32_t>(header_.BlockCount());

  const int64_t table_size = int64_t{sizeof(uint32_t)} * CBitArray::WordsFor(block_count_) +
                             int64_t{sizeof(uint16_t)} * block_count_;
  // Checked before the tables are allocated, so a damaged count cannot ask for far more memory
  // than the container could fill.
  return table_size <= container_->Size() - container_->Position();
}

bool CBlockReader::LoadTables() {
  methods_ = CBitArray(block_count_);
  const CPagedArray16 sizes(block_count_);
  if (!ReadTable(*container_, methods_.Words()) || !ReadTable(*container_, sizes)) return false;

  // With blocks of 16384 bytes a group has 4, so the shift is 2 and block 5 lies in group 1. The
  // largest offset in a group is then 3 * 16384 = 49152.
  group_shift_ = Log2Floor(GROUP_BYTES / header_.block_size);
  group_starts_ = CPagedArray64((block_count_ >> group_shift_) + 1);
  offsets_in_group_ = CPagedArray16(block_count_ + 1);
  // The stored blocks follow the tables without gaps, so adding up their sizes gives every offset.
  int64_t offset = container_->Position();
  for (int32_t block = 0; block <= block_count_; ++block) {
    const int32_t group = block >> group_shift_;
    if (block == group << group_shift_) group_starts_[group] = offset;
    offsets_in_group_[block] = static_cast<uint16_t>(offset - group_starts_[group]);
    // The extra round only records where the last block ends, which BlockOffset(block + 1) needs;
    // there is no size to read for it.
    if (block == block_count_) break;
    // Sizes are stored less one, so 16 bits cover 1 to 65536.
    const int32_t stored_size = sizes[block] + 1;
    // Ensures that stored blocks fit the read buffer wherever their decoded bytes would.
    if (stored_size > header_.BlockLength(block)) return false;
    offset += stored_size;
  }
  // Every block is read from where the tables say, so all of them must be there.
  return offset <= container_->Size();
}

int32_t CBlockReader::Read(void* buffer, int32_t count) {
  // Seek accepts any offset, so a position outside the data is caught here and reads nothing.
  if (position_ < 0 || position_ >= Size() || count <= 0) return 0;
  count = static_cast<int32_t>(std::min<int64_t>(count, Size() - position_));
  std::span<uint8_t> rest(static_cast<uint8_t*>(buffer), count);
  while (!rest.empty()) {
    const auto block = static_cast<int32_t>(position_ / header_.block_size);
    const auto start = static_cast<int32_t>(position_ % header_.block_size);
    // With blocks of 16384 bytes, reading 40000 from position 10000 takes 6384 bytes from block 0,
    // then blocks 1 and 2 together, then 848 bytes of block 3.
    const int32_t length = start == 0 && std::ssize(rest) >= header_.BlockLength(block)
                               ? ReadWholeBlocks(block, rest)
                               : ReadPartOfBlock(block, start, rest);
    rest = rest.subspan(length);
    position_ += length;
  }
  return count;
}

// Decodes as many blocks as fit both `out` and the read buffer, with one read of the container, and
// returns their length.
int32_t CBlockReader::ReadWholeBlocks(int32_t first, std::span<uint8_t> out) {
  const int64_t room = std::min<int64_t>(std::ssize(out), READ_BUFFER_SIZE);
  int32_t end = first;
  int32_t length = 0;
  while (end < block_count_ && length + header_.BlockLength(end) <= room) {
    length += header_.BlockLength(end++);
  }

  SeekExact(*container_, BlockOffset(first));
  ReadExact(*container_, read_buffer_.Data(),
            static_cast<int32_t>(BlockOffset(end) - BlockOffset(first)));
  std::span<const uint8_t> stored = read_buffer_.Span();
  for (int32_t block = first; block < end; ++block) {
    const int64_t stored_size = BlockOffset(block + 1) - BlockOffset(block);
    const int32_t block_length = header_.BlockLength(block);
    const BlockMethod method = methods_.Test(block) ? BLOCK_NRV2E : BLOCK_ZLIB;
    DecodeBlock(stored.first(stored_size), method, out.first(block_length));
    stored = stored.subspan(stored_size);
    out = out.subspan(block_length);
  }
  return length;
}

int32_t CBlockReader::ReadPartOfBlock(int32_t block, int32_t start, std::span<uint8_t> out) {
  const SharedBuffer<uint8_t> whole(header_.BlockLength(block));
  // The buffer is exactly one block long, so just this block is decoded. Nothing is kept, so many
  // small reads decode the same block again and again.
  ReadWholeBlocks(block, whole.Span());
  const int32_t length = std::min(whole.Count() - start, static_cast<int32_t>(out.size()));
  std::copy_n(whole.Data() + start, length, out.data());
  return length;
}

void CBlockReader::DecodeBlock(std::span<const uint8_t> stored, BlockMethod method,
                               std::span<uint8_t> block) {
  // Equal sizes mean that the block was stored uncompressed, whatever its method bit says.
  if (stored.size() == block.size()) {
    std::ranges::copy(stored, block.begin());
  } else if (method == BLOCK_NRV2E) {
    CheckData(Nrv2eDecode(stored, block));
  } else {
    const ZlibResult result = ZlibUncompress(stored, block);
    if (result.status == ZLIB_OUT_OF_MEMORY) RaiseFatalError(FATAL_OUT_OF_MEMORY);
    // A block that decodes without error but to another length is corrupt too.
    CheckData(result.status == ZLIB_OK && result.length == std::ssize(block));
  }
}

void CBlockReader::SetSize(int64_t /*size*/) { DebugTrap(); }

void CBlockReader::Write(const void* /*buffer*/, int32_t /*count*/) { DebugTrap(); }

}  // namespace tarnwick
