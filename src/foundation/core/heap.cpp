/*
 * Cuts small requests out of chunks in which each header knows its own size and the size before
 * it, so a released block finds both neighbours without a search. Alloc takes the largest free
 * block or a new chunk; Free merges before it inserts, so two free blocks never lie side by side.
 * Insert and Unlink keep the free lists, the set of sizes and the count of empty chunks in step.
 * Alloc and Free take the lock for the private methods, which take none.
 */
#include "foundation/core/heap.h"

#include <algorithm>
#include <bit>

#include "foundation/core/fatal.h"
#include "platform/base/os_memory.h"

namespace tarnwick {

// The one-unit header in front of every block.
struct Heap::Block {
  struct Links {
    Block* next;
    Block* previous;
  };

  // Sentinels have size 0, so nothing merges with them.
  bool IsFree() const { return requested == 0 && size > 0; }
  Block* Following() { return this + size + 1; }
  Block* Preceding() { return this - previous_size - 1; }
  // A free block keeps them where its data would be.
  Links& FreeLinks() { return *reinterpret_cast<Links*>(this + 1); }
  // The next header must learn the size too, as Preceding steps back by it.
  void SetSize(int units) {
    size = static_cast<int16_t>(units);
    Following()->previous_size = size;
  }

  int16_t size;  // in units, without the header
  int16_t previous_size;
  uint32_t requested;  // bytes; 0 marks a free block
};

namespace {

constexpr size_t CHUNK_BYTES = size_t{Heap::CHUNK_UNITS} * Heap::UNIT_BYTES;
constexpr size_t FREE_LISTS_BYTES = Heap::CHUNK_UNITS * sizeof(void*);
constexpr int MIN_UNITS = 2;  // room for the links

int HighestBit(uint32_t word) { return 31 - std::countl_zero(word); }

}  // namespace

// Size 5000 sets bit 8 of bottom word 156, bit 28 of middle word 4 and bit 4 of the top word;
// Highest follows the same bits down.
void Heap::SizeSet::Add(int size) {
  bottom_[size >> 5] |= 1u << (size & 31);
  middle_[size >> 10] |= 1u << (size >> 5 & 31);
  top_ |= 1u << (size >> 10);
}

// A bit above is cleared only once the word it stands for is empty, or Highest would miss the
// other sizes in it.
void Heap::SizeSet::Remove(int size) {
  if ((bottom_[size >> 5] &= ~(1u << (size & 31))) != 0) return;
  if ((middle_[size >> 10] &= ~(1u << (size >> 5 & 31))) != 0) return;
  top_ &= ~(1u << (size >> 10));
}

int Heap::SizeSet::Highest() const {
  if (top_ == 0) return -1;
  const int group = HighestBit(top_);
  const int word = group << 5 | HighestBit(middle_[group]);
  return word << 5 | HighestBit(bottom_[word]);
}

Heap::Heap()
    : free_lists_(static_cast<Block**>(OsVirtualAlloc(FREE_LISTS_BYTES))), lock_(OsCreateLock()) {
  static_assert(sizeof(Block) == UNIT_BYTES && sizeof(Block::Links) <= MIN_UNITS * UNIT_BYTES);
  if (!free_lists_ || !lock_) RaiseFatalError(FATAL_OUT_OF_MEMORY);
}

Heap::~Heap() {
  while (Block* block = free_lists_[CHUNK_BLOCK_UNITS]) {
    Unlink(block);
    ReturnChunk(block);
  }
  OsVirtualFree(free_lists_, FREE_LISTS_BYTES);
  OsDestroyLock(lock_);
}

void* Heap::Alloc(size_t bytes) {
  if (bytes > UINT32_MAX) return nullptr;
  // A request of 0 would mark the block as free in its header.
  bytes = std::max<size_t>(bytes, 1);
  const ScopedLock locked(lock_);
  Block* block = bytes > LARGE_REQUEST_BYTES ? AllocLarge(bytes) : AllocSmall(bytes);
  if (!block) return nullptr;
  block->requested = static_cast<uint32_t>(bytes);
  statistics_.bytes_in_use += bytes;
  statistics_.peak_bytes = std::max(statistics_.peak_bytes, statistics_.bytes_in_use);
  return block + 1;
}

void Heap::Free(void* data) {
  const ScopedLock locked(lock_);
  Block* block = static_cast<Block*>(data) - 1;
  const size_t bytes = block->requested;
  statistics_.bytes_in_use -= bytes;
  // A large block has its own pages and no neighbours, so it must leave before the merging.
  if (bytes > LARGE_REQUEST_BYTES) {
    statistics_.system_bytes -= bytes;
    OsVirtualFree(block, bytes + UNIT_BYTES);
    return;
  }
  // Each free neighbour leaves its list under its old size, and a header between two merged blocks
  // becomes data: 3 units between free blocks of 4 and 6 give 3 + 4 + 1 + 6 + 1 = 15.
  int size = block->size;
  if (Block* following = block->Following(); following->IsFree()) {
    Unlink(following);
    size += following->size + 1;
  }
  if (Block* preceding = block->Preceding(); preceding->IsFree()) {
    Unlink(preceding);
    size += preceding->size + 1;
    block = preceding;
  }
  block->SetSize(size);
  Insert(block);
}

size_t Heap::SmallCapacity(const void* data) {
  const Block* block = static_cast<const Block*>(data) - 1;
  return block->requested > LARGE_REQUEST_BYTES ? 0 : static_cast<size_t>(block->size) * UNIT_BYTES;
}

HeapStatistics Heap::Statistics() const {
  const ScopedLock locked(lock_);
  return statistics_;
}

Heap::Block* Heap::AllocLarge(size_t bytes) {
  auto* block = static_cast<Block*>(OsVirtualAlloc(bytes + UNIT_BYTES));
  if (block) statistics_.system_bytes += bytes;
  return block;
}

Heap::Block* Heap::AllocSmall(size_t bytes) {
  // 20 bytes take 3 units. Cut from a new chunk they leave 32765 - 3 - 1 = 32761, as the rest
  // needs a header.
  const int units = std::max(static_cast<int>((bytes + UNIT_BYTES - 1) / UNIT_BYTES), MIN_UNITS);
  const int largest = free_sizes_.Highest();
  Block* block = largest >= units ? free_lists_[largest] : NewChunk();
  if (!block) return nullptr;
  if (largest >= units) Unlink(block);

  // A rest too small to be a block of its own stays with the one handed out.
  const int rest = block->size - units - 1;
  if (rest >= MIN_UNITS) {
    block->SetSize(units);
    block->Following()->SetSize(rest);
    Insert(block->Following());
  }
  return block;
}

Heap::Block* Heap::NewChunk() {
  // The pages come zeroed, which is all that the sentinels need.
  auto* start = static_cast<Block*>(OsVirtualAlloc(CHUNK_BYTES));
  if (!start) return nullptr;
  statistics_.system_bytes += CHUNK_BYTES;
  // Unit 0 is the first sentinel; SetSize writes to the last one, at unit 32767.
  Block* block = start + 1;
  block->SetSize(CHUNK_BLOCK_UNITS);
  return block;
}

void Heap::ReturnChunk(Block* block) {
  statistics_.system_bytes -= CHUNK_BYTES;
  OsVirtualFree(block - 1, CHUNK_BYTES);
}

void Heap::Insert(Block* block) {
  block->requested = 0;
  if (block->size == CHUNK_BLOCK_UNITS) {
    // With enough empty chunks at hand the block's pages go back at once, so callers must not
    // touch it after Insert.
    if (empty_chunks_ == MAX_EMPTY_CHUNKS) return ReturnChunk(block);
    ++empty_chunks_;
  }
  Block*& head = free_lists_[block->size];
  if (!head) {
    block->FreeLinks() = {nullptr, nullptr};
    head = block;
    free_sizes_.Add(block->size);
    return;
  }
  // The new block goes second, so neither the head nor the set of sizes changes.
  Block* next = head->FreeLinks().next;
  block->FreeLinks() = {next, head};
  head->FreeLinks().next = block;
  if (next) next->FreeLinks().previous = block;
}

// Finds the list by the block's size, so it must run before SetSize changes that.
void Heap::Unlink(Block* block) {
  if (block->size == CHUNK_BLOCK_UNITS) --empty_chunks_;
  const auto [next, previous] = block->FreeLinks();
  if (next) next->FreeLinks().previous = previous;
  (previous ? previous->FreeLinks().next : free_lists_[block->size]) = next;
  if (!next && !previous) free_sizes_.Remove(block->size);
}

}  // namespace tarnwick
