#include "foundation/store/nrv2e_match_finder.h"

#include <bit>
#include <utility>

#include "foundation/core/byte_order.h"

namespace tarnwick {
namespace {

constexpr int32_t PAIR = 2;
constexpr int32_t TRIPLE = 3;

uint16_t PairAt(const uint8_t* bytes) { return LoadLe<uint16_t>(bytes); }

uint16_t HashAt(const uint8_t* bytes) {
  constexpr uint32_t MULTIPLIER = 40799;
  const uint32_t mixed = (((uint32_t{bytes[0]} << 5) ^ bytes[1]) << 5) ^ bytes[2];
  return static_cast<uint16_t>((mixed * MULTIPLIER) >> 5);
}

int32_t CommonLength(const uint8_t* a, const uint8_t* b, int32_t limit) {
  constexpr int32_t WORD = sizeof(uint64_t);
  int32_t length = 0;
  for (; length + WORD <= limit; length += WORD) {
    const uint64_t difference = LoadLe<uint64_t>(a + length) ^ LoadLe<uint64_t>(b + length);
    if (difference != 0) return length + std::countr_zero(difference) / 8;
  }
  while (length < limit && a[length] == b[length]) ++length;
  return length;
}

}  // namespace

// Links every position at once, which lets a search use the chains of positions ahead of it. Only
// the keys that the block uses are reset.
void CNrv2eMatchFinder::Begin(std::span<const uint8_t> block) {
  TW_ASSERT(block.size() <= NRV2E_MAX_BLOCK_SIZE);
  block_ = block;
  position_ = 0;
  const auto size = static_cast<int32_t>(block.size());
  const uint8_t* const bytes = block.data();
  for (int32_t at = 0; at + PAIR <= size; ++at) last_pair_[PairAt(bytes + at)] = NONE;
  for (int32_t at = 0; at + PAIR <= size; ++at) {
    earlier_pair_[at] = std::exchange(last_pair_[PairAt(bytes + at)], static_cast<uint16_t>(at));
  }
  for (int32_t at = 0; at + TRIPLE <= size; ++at) last_triple_[HashAt(bytes + at)] = {};
  for (int32_t at = 0; at + TRIPLE <= size; ++at) {
    Link& last = last_triple_[HashAt(bytes + at)];
    earlier_triple_[at] = last;
    last = {static_cast<uint16_t>(at), static_cast<uint16_t>(last.remaining + 1)};
  }
}

Nrv2eMatch CNrv2eMatchFinder::Find() const {
  if (position_ + PAIR > std::ssize(block_) || earlier_pair_[position_] == NONE) return {};
  return FindLongest();
}

// A match that beats the best so far must repeat every triple of it and the byte after it. So the
// search may follow the chain of any of those triples, and takes the shortest: map records are full
// of runs of zeros, whose own chain is as long as the block.
Nrv2eMatch CNrv2eMatchFinder::FindLongest() const {
  const uint8_t* const here = &block_[position_];
  const auto limit = static_cast<int32_t>(block_.size()) - position_;
  Nrv2eMatch best{position_ - earlier_pair_[position_], PAIR};
  if (limit < TRIPLE) return best;

  Link link = earlier_triple_[position_];
  int32_t shift = 0;  // Where in the match the triple of the followed chain starts.
  while (link.remaining > 0 && link.position >= shift) {
    const int32_t candidate = link.position - shift;
    link = earlier_triple_[link.position];
    if (block_[candidate + best.length] != here[best.length]) continue;
    const int32_t length = CommonLength(&block_[candidate], here, limit);
    if (length <= best.length) continue;
    if (length == limit) return {position_ - candidate, length};

    for (int32_t start = best.length - 1; start + TRIPLE <= length + 1; ++start) {
      if (earlier_triple_[position_ + start].remaining < link.remaining) {
        link = earlier_triple_[position_ + start];
        shift = start;
      }
    }
    best = {position_ - candidate, length};
  }
  return best;
}

}  // namespace tarnwick
