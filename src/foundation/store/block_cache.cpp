/*
 * Keeps some blocks of a stream in a ring of equal entries within one region of memory. Two tables
 * mirror each other: `blocks_` leads from a block to its bytes, `entries_` from an entry to its
 * block, and TakeEntry and Discard change them together. A miss takes the next entry of the ring,
 * which first writes back the old block if it is dirty, and then reads from the stream. When
 * blocks are read in pieces, a third table records which parts have arrived.
 */
#include "foundation/store/block_cache.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "foundation/core/math.h"
#include "platform/base/os_memory.h"

namespace tarnwick {
namespace {

// Bounds the bookkeeping when a file asks for tiny blocks.
constexpr int32_t MAX_ENTRIES = 1 << 18;

bool IsPowerOfTwo(int32_t size) {
  return size > 0 && std::has_single_bit(static_cast<uint32_t>(size));
}

// Piece numbers are int32_t, so a stream with too many pieces for that is read in whole blocks. A
// block of 4096 bytes with pieces of 512 gives 8; a result of 1 means no pieces.
int32_t PiecesPerBlock(int32_t block_size, int32_t piece_size, int32_t block_count) {
  const bool in_pieces = IsPowerOfTwo(block_size) && IsPowerOfTwo(piece_size) &&
                         piece_size < block_size &&
                         int64_t{block_count} * (block_size / piece_size) <= INT32_MAX;
  return in_pieces ? block_size / piece_size : 1;
}

}  // namespace

// MemorySize() reads `block_size_` and `entries_`, so both must stay declared before `memory_`.
// The block count is rounded up: 10000 bytes in blocks of 4096 make 3.
CBlockCache::CBlockCache(const ObjectRef<CStream>& stream, int32_t block_size, int32_t entry_count,
                         int32_t piece_size)
    : stream_(stream),
      block_size_(block_size),
      blocks_(ClampToInt32((stream->Size() + block_size - 1) / block_size)),
      dirty_(blocks_.Count()),
      entries_(std::clamp(entry_count, 1, MAX_ENTRIES)),
      memory_(static_cast<uint8_t*>(OsVirtualAlloc(MemorySize()))) {
  if (memory_ == nullptr) RaiseFatalError(FATAL_OUT_OF_MEMORY);
  pieces_per_block_ = PiecesPerBlock(block_size_, piece_size, blocks_.Count());
  piece_size_ = block_size_ / pieces_per_block_;
  if (ReadsPieces()) ReservePieces(static_cast<size_t>(blocks_.Count()) * pieces_per_block_);
  std::ranges::fill(entries_, NO_BLOCK);
}

CBlockCache::~CBlockCache() {
  OsVirtualFree(memory_, MemorySize());
  if (pieces_ != nullptr) OsVirtualFree(pieces_, piece_capacity_ * sizeof *pieces_);
}

void CBlockCache::ClearBlock(int32_t block) {
  std::memset(blocks_[block] != nullptr ? blocks_[block] : TakeEntry(block), 0, block_size_);
  // All pieces count as read, or a later read would load the stream's old bytes over the zeros.
  if (ReadsPieces()) MarkRead(block, block * pieces_per_block_, (block + 1) * pieces_per_block_);
  dirty_[block] = true;
}

void CBlockCache::Discard(int32_t block) {
  if (blocks_[block] == nullptr) return;
  // The entry follows from the address: bytes that start 12288 into the region belong to entry 3
  // when blocks have 4096 bytes.
  entries_[static_cast<int32_t>((blocks_[block] - memory_) / block_size_)] = NO_BLOCK;
  blocks_[block] = nullptr;
  dirty_[block] = false;
  // Pointers left here would show bytes that soon belong to another block.
  if (ReadsPieces()) std::fill_n(&pieces_[block * pieces_per_block_], pieces_per_block_, nullptr);
}

void CBlockCache::FlushAll() {
  for (int32_t entry = 0; entry < entries_.Count(); ++entry) Evict(entry);
}

void CBlockCache::AppendBlock() {
  stream_->SetSize(OffsetOf(BlockCount() + 1));
  blocks_.Append(nullptr);
  dirty_.Append(false);
  if (ReadsPieces()) ReservePieces(static_cast<size_t>(BlockCount()) * pieces_per_block_);
}

void CBlockCache::RemoveLastBlock() {
  if (blocks_.IsEmpty()) return;
  // Must come before the tables shrink: an entry still naming the block would make a later Evict
  // index past their end.
  Discard(BlockCount() - 1);
  blocks_.TakeLast();
  dirty_.TakeLast();
  stream_->SetSize(OffsetOf(BlockCount()));
}

ResidentBlocks CBlockCache::Resident() const {
  if (!IsPowerOfTwo(block_size_)) return {};
  // Without pieces, a piece is as large as a block, so the same size and shift fit either table.
  const uint8_t* const* table = ReadsPieces() ? pieces_ : blocks_.Data();
  return {table, static_cast<uint64_t>(piece_size_), Log2Floor(piece_size_)};
}

uint8_t* CBlockCache::LoadBlock(int32_t block) {
  // Taking the entry may write another block and so move the stream, which is why ReadFromStream
  // seeks for itself.
  uint8_t* const bytes = TakeEntry(block);
  ReadFromStream(OffsetOf(block), bytes, block_size_);
  return bytes;
}

void CBlockCache::ReadFromStream(int64_t offset, uint8_t* bytes, int32_t length) {
  int32_t read = 0;
  if (offset < stream_->Size()) {
    stream_->Seek(offset);
    read = stream_->Read(bytes,
                         static_cast<int32_t>(std::min<int64_t>(length, stream_->Size() - offset)));
    if (read < 0) RaiseFatalError(FATAL_FILE_ERROR);
  }
  std::memset(bytes + read, 0, length - read);
}

uint8_t* CBlockCache::ReadPieces(int32_t block, int32_t start, int32_t length) {
  uint8_t* const bytes = blocks_[block] != nullptr ? blocks_[block] : TakeEntry(block);
  const int32_t base = block * pieces_per_block_;
  // Rounds up to cover the last byte. With 8 pieces of 512 bytes, 100 bytes from 1000 in block 2
  // need pieces 17 and 18: `base` is 16 and `end` is 16 + 1611 / 512 = 19.
  const int32_t end = base + (start + length + piece_size_ - 1) / piece_size_;
  for (int32_t piece = base + start / piece_size_; piece < end;) {
    if (pieces_[piece] != nullptr) {
      ++piece;
      continue;
    }
    // Pieces side by side come with one read of the stream.
    int32_t run_end = piece + 1;
    while (run_end < end && pieces_[run_end] == nullptr) ++run_end;
    ReadRun(block, piece, run_end);
    piece = run_end;
  }
  return bytes;
}

void CBlockCache::ReadRun(int32_t block, int32_t first, int32_t end) {
  const int32_t start = (first - block * pieces_per_block_) * piece_size_;
  ReadFromStream(OffsetOf(block) + start, blocks_[block] + start, (end - first) * piece_size_);
  MarkRead(block, first, end);
}

void CBlockCache::MarkRead(int32_t block, int32_t first, int32_t end) {
  const int32_t base = block * pieces_per_block_;
  for (int32_t piece = first; piece < end; ++piece) {
    pieces_[piece] = blocks_[block] + static_cast<size_t>(piece - base) * piece_size_;
  }
}

// Grows the table of pieces, when needed, to hold at least `count` of them.
void CBlockCache::ReservePieces(size_t count) {
  if (count <= piece_capacity_) return;
  // At least doubles, so that appending block after block rarely copies the table.
  const size_t capacity = std::max(count, 2 * piece_capacity_);
  auto* const pieces = static_cast<uint8_t**>(OsVirtualAlloc(capacity * sizeof *pieces_));
  if (pieces == nullptr) RaiseFatalError(FATAL_OUT_OF_MEMORY);
  if (pieces_ != nullptr) {
    // The pointers lead into `memory_`, which does not move, so they stay valid in the new table.
    // Nothing fills the rest: the code counts on new pages being zero, that is, null.
    std::copy_n(pieces_, piece_capacity_, pieces);
    OsVirtualFree(pieces_, piece_capacity_ * sizeof *pieces_);
  }
  pieces_ = pieces;
  piece_capacity_ = capacity;
}

// For absent blocks only: a resident one would end up in two entries. The old occupant must be
// evicted before `entries_` is overwritten, since Evict looks it up there.
uint8_t* CBlockCache::TakeEntry(int32_t block) {
  const int32_t entry = next_entry_;
  next_entry_ = (entry + 1) % entries_.Count();
  Evict(entry);
  entries_[entry] = block;
  blocks_[block] = memory_ + static_cast<size_t>(entry) * block_size_;
  return blocks_[block];
}

void CBlockCache::Evict(int32_t entry) {
  const int32_t block = entries_[entry];
  if (block == NO_BLOCK) return;
  // A dirty block has all its pieces, because GetBlockForWriting fetches them all and ClearBlock
  // marks them all, so it can be written as a whole.
  if (dirty_[block]) {
    // Writing back never lengthens the stream.
    const int64_t length = std::min<int64_t>(block_size_, stream_->Size() - OffsetOf(block));
    if (length > 0) {
      stream_->Seek(OffsetOf(block));
      stream_->Write(blocks_[block], static_cast<int32_t>(length));
    }
  }
  Discard(block);
}

}  // namespace tarnwick
