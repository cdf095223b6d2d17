#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/routing/queue_entry.h"
#include "foundation/containers/array.h"
#include "foundation/core/function_ref.h"

namespace tarnwick {

inline constexpr uint32_t BUCKET_COUNT = 0x8000;

// Which buckets are occupied, in three levels of 32-bit words: a bit of an upper level says that
// the word below it is not zero.
class BucketBitmap {
 public:
  bool IsEmpty() const { return top_ == 0; }
  // The bitmap must not be empty.
  uint32_t Lowest() const {
    const uint32_t group = std::countr_zero(top_);
    const uint32_t word = group * WORD_BITS + std::countr_zero(groups_[group]);
    return word * WORD_BITS + std::countr_zero(words_[word]);
  }

  void Set(uint32_t bucket) {
    const uint32_t word = bucket / WORD_BITS;
    words_[word] |= Bit(bucket);
    groups_[word / WORD_BITS] |= Bit(word);
    top_ |= Bit(word / WORD_BITS);
  }
  void Clear(uint32_t bucket) {
    const uint32_t word = bucket / WORD_BITS;
    if ((words_[word] &= ~Bit(bucket)) != 0) return;
    if ((groups_[word / WORD_BITS] &= ~Bit(word)) != 0) return;
    top_ &= ~Bit(word / WORD_BITS);
  }

 private:
  static constexpr uint32_t WORD_BITS = 32;
  static uint32_t Bit(uint32_t index) { return 1u << (index % WORD_BITS); }

  uint32_t top_ = 0;
  std::array<uint32_t, WORD_BITS> groups_ = {};
  std::array<uint32_t, BUCKET_COUNT / WORD_BITS> words_ = {};
};

// A priority queue over the keys 0 to BUCKET_COUNT - 1, with a list for each. Of equal keys the
// newest comes out first.
class CBucketQueue {
 public:
  bool IsEmpty() const { return occupied_.IsEmpty(); }

  void Push(uint32_t bucket, const QueueEntry& entry) {
    const int32_t index = free_ != NO_NODE ? free_ : AddNode();
    Node& node = nodes_[index];
    int32_t& head = heads_[static_cast<int>(bucket)];
    free_ = node.next;
    node = {entry, head};
    head = index;
    occupied_.Set(bucket);
  }

  // The queue must not be empty.
  QueueEntry PopLowest() {
    const uint32_t bucket = occupied_.Lowest();
    int32_t& head = heads_[static_cast<int>(bucket)];
    const int32_t index = head;
    Node& node = nodes_[index];
    head = std::exchange(node.next, free_);
    free_ = index;
    if (head == NO_NODE) occupied_.Clear(bucket);
    return node.entry;
  }

  // In the order in which they would be popped.
  void ForEach(FunctionRef<void(const QueueEntry&)> visit) const;

 private:
  static constexpr int32_t NO_NODE = 0;  // node 0 is never used, so a zeroed list is empty

  struct Node {
    QueueEntry entry;
    int32_t next = NO_NODE;  // in its bucket, or among the free nodes
  };

  int32_t AddNode();

  CVector<Node> nodes_ = CVector<Node>(1);
  int32_t free_ = NO_NODE;
  CIntArray heads_ = CIntArray(BUCKET_COUNT);
  BucketBitmap occupied_;
};

}  // namespace tarnwick
