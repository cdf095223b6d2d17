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

}  // namespace

CBlockCache::CBlockCache(const ObjectRef<CStream>& stream, int32_t block_size, int32_t entry_count)
    : stream_(stream),
      block_size_(block_size),
      blocks_(ClampToInt32((stream->Size() + block_size - 1) / block_size)),
      dirty_(blocks_.Count()),
      entries_(std::clamp(entry_count, 1, MAX_ENTRIES)),
      memory_(static_cast<uint8_t*>(OsVirtualAlloc(MemorySize()))) {
  if (memory_ == nullptr) RaiseFatalError(FATAL_OUT_OF_MEMORY);
  std::ranges::fill(entries_, NO_BLOCK);
}

CBlockCache::~CBlockCache() { OsVirtualFree(memory_, MemorySize()); }

void CBlockCache::ClearBlock(int32_t block) {
  std::memset(blocks_[block] != nullptr ? blocks_[block] : TakeEntry(block), 0, block_size_);
  dirty_[block] = true;
}

void CBlockCache::Discard(int32_t block) {
  if (blocks_[block] == nullptr) return;
  entries_[static_cast<int32_t>((blocks_[block] - memory_) / block_size_)] = NO_BLOCK;
  blocks_[block] = nullptr;
  dirty_[block] = false;
}

void CBlockCache::FlushAll() {
  for (int32_t entry = 0; entry < entries_.Count(); ++entry) Evict(entry);
}

void CBlockCache::AppendBlock() {
  stream_->SetSize(OffsetOf(BlockCount() + 1));
  blocks_.Append(nullptr);
  dirty_.Append(false);
}

void CBlockCache::RemoveLastBlock() {
  if (blocks_.IsEmpty()) return;
  Discard(BlockCount() - 1);
  blocks_.TakeLast();
  dirty_.TakeLast();
  stream_->SetSize(OffsetOf(BlockCount()));
}

ResidentBlocks CBlockCache::Resident() const {
  if (!std::has_single_bit(static_cast<uint32_t>(block_size_))) return {};
  return {blocks_.Data(), static_cast<uint64_t>(block_size_), Log2Floor(block_size_)};
}

uint8_t* CBlockCache::LoadBlock(int32_t block) {
  uint8_t* const bytes = TakeEntry(block);
  stream_->Seek(OffsetOf(block));
  const int32_t length = stream_->Read(bytes, block_size_);
  if (length < 0) RaiseFatalError(FATAL_FILE_ERROR);
  std::memset(bytes + length, 0, block_size_ - length);
  return bytes;
}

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
