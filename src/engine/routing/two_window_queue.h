#pragma once

#include <array>
#include <cstdint>

#include "engine/routing/bucket_queue.h"

namespace tarnwick {

class CFileStream;

// The most that an entry may cost above the one popped last.
inline constexpr int32_t MAX_QUEUE_STEP = BUCKET_COUNT - 1;

// The search's queue, by cost. Costs only grow, and by small steps, so two windows of buckets hold
// all entries; when the first runs empty it becomes the window after the second.
class CTwoWindowQueue {
 public:
  int32_t Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }
  // Empties it; costs begin at 0 again.
  void Reset();

  void Push(const QueueEntry& entry) {
    TW_ASSERT(Fits(entry));
    const uint32_t offset = OffsetOf(entry);
    windows_[first_ ^ (offset >= BUCKET_COUNT)].Push(offset % BUCKET_COUNT, entry);
    ++count_;
  }

  // The cheapest entry. The queue must not be empty.
  QueueEntry Pop() {
    if (windows_[first_].IsEmpty()) {
      first_ ^= 1;
      base_ += BUCKET_COUNT;
    }
    --count_;
    return windows_[first_].PopLowest();
  }

  // The count, then the entries by ascending cost. False on an error of the stream.
  bool Save(CFileStream& stream) const;
  // Also false when the costs do not fit two windows or `is_sound` refuses an entry; the entries
  // read until then stay queued.
  bool Load(CFileStream& stream, FunctionRef<bool(const QueueEntry&)> is_sound);

 private:
  uint32_t OffsetOf(const QueueEntry& entry) const {
    return static_cast<uint32_t>(entry.cost) - base_;
  }
  bool Fits(const QueueEntry& entry) const { return OffsetOf(entry) < 2 * BUCKET_COUNT; }

  std::array<CBucketQueue, 2> windows_;
  uint32_t first_ = 0;  // the window that begins at the base
  uint32_t base_ = 0;
  int32_t count_ = 0;
};

}  // namespace tarnwick
