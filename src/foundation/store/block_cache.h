#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "foundation/io/stream.h"
#include "foundation/store/resident_blocks.h"

namespace tarnwick {

// A fixed number of a stream's equal blocks in memory. A miss replaces the block that was loaded
// longest ago; hits change nothing. Changed blocks reach the stream when they are replaced or
// flushed: the destructor drops them.
//
// A cache may read its blocks in pieces: then a block takes its entry at the first read that
// touches it, but only the pieces that a read needs come from the stream, each once while the
// block stays. That pays over a stream that decompresses what it reads, where a few bytes of a
// block would otherwise cost the decoding of all of it.
//
// Block numbers are trusted, and a block's bytes stay where they are until the next miss.
class CBlockCache : public CObject {
 public:
  // Pieces are used when `piece_size` is smaller than the block and both are powers of two;
  // otherwise blocks are read whole.
  CBlockCache(const ObjectRef<CStream>& stream, int32_t block_size, int32_t entry_count,
              int32_t piece_size = 0);
  CBlockCache(const CBlockCache&) = delete;
  CBlockCache& operator=(const CBlockCache&) = delete;
  ~CBlockCache() override;

  int32_t BlockCount() const { return blocks_.Count(); }

  // Null when the block is absent. Of a cache that reads pieces, only those read so far hold the
  // block's bytes.
  const uint8_t* FindBlock(int32_t block) const { return blocks_[block]; }
  // Bytes beyond the end of the stream read as zero.
  const uint8_t* GetBlock(int32_t block) { return Fetch(block, 0, block_size_); }
  // The block, of which the `length` bytes from `start` are ready to be read.
  const uint8_t* GetBytes(int32_t block, int32_t start, int32_t length) {
    return Fetch(block, start, length);
  }
  uint8_t* GetBlockForWriting(int32_t block) {
    uint8_t* const bytes = Fetch(block, 0, block_size_);
    dirty_[block] = true;
    return bytes;
  }
  // Makes the block all zero without reading it.
  void ClearBlock(int32_t block);
  // Forgets the block without writing it back.
  void Discard(int32_t block);
  // Writes every changed block and empties the cache.
  void FlushAll();

  // Lengthen and shorten the stream by one block.
  void AppendBlock();
  void RemoveLastBlock();

  // Good until a block is appended. No view unless the block size is a power of two. A cache
  // that reads pieces shows the pieces that are ready.
  ResidentBlocks Resident() const;

 private:
  static constexpr int32_t NO_BLOCK = -1;

  bool ReadsPieces() const { return pieces_per_block_ > 1; }
  uint8_t* Fetch(int32_t block, int32_t start, int32_t length) {
    if (ReadsPieces()) return ReadPieces(block, start, length);
    uint8_t* const bytes = blocks_[block];
    return bytes != nullptr ? bytes : LoadBlock(block);
  }
  uint8_t* LoadBlock(int32_t block);
  // Bytes beyond the end of the stream read as zero.
  void ReadFromStream(int64_t offset, uint8_t* bytes, int32_t length);
  uint8_t* ReadPieces(int32_t block, int32_t start, int32_t length);
  // Reads the pieces from `first` to before `end`, all of one block, into the block's entry.
  void ReadRun(int32_t block, int32_t first, int32_t end);
  uint8_t* TakeEntry(int32_t block);
  void Evict(int32_t entry);
  // Points the pieces from `first` to before `end`, all of one block, at the block's entry.
  void MarkRead(int32_t block, int32_t first, int32_t end);
  void ReservePieces(size_t count);
  int64_t OffsetOf(int32_t block) const { return int64_t{block} * block_size_; }
  size_t MemorySize() const { return static_cast<size_t>(entries_.Count()) * block_size_; }

  ObjectRef<CStream> stream_;
  int32_t block_size_;
  CVector<uint8_t*> blocks_;  // Per block of the stream: its bytes, or null when it is absent.
  CVector<bool> dirty_;       // Per block of the stream.
  int32_t pieces_per_block_ = 1;
  int32_t piece_size_ = 0;
  // Per piece of the stream, when blocks are read in pieces: its bytes once they are read, or
  // null. Like the entries' bytes, its pages cost nothing until a block of theirs is read.
  uint8_t** pieces_ = nullptr;
  size_t piece_capacity_ = 0;
  CIntArray entries_;  // Per entry: the block it holds, or NO_BLOCK.
  int32_t next_entry_ = 0;
  // The bytes of all entries. One region of the system's pages costs nothing until it is used and
  // does not tie up the heap's chunks.
  uint8_t* memory_ = nullptr;
};

}  // namespace tarnwick
