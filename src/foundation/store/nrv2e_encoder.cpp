#include "foundation/store/nrv2e_encoder.h"

#include <bit>

namespace tarnwick {
namespace {

constexpr int BITS_PER_TAG = 8;
// Extra lengths below these take one bit, and two.
constexpr uint32_t SHORT_LENGTHS = 2;
constexpr uint32_t MEDIUM_LENGTHS = 4;

}  // namespace

void CNrv2eEncoder::Begin(uint8_t* output) {
  *this = {};
  start_ = next_ = output;
}

bool CNrv2eEncoder::Code(int32_t offset, int32_t length, uint8_t literal) {
  const bool is_literal = length < Nrv2eShortestMatch(offset);
  PutBit(is_literal);
  if (is_literal) {
    PutByte(literal);
    return true;
  }
  const uint32_t extra = length - Nrv2eShortestMatch(offset);
  const bool is_short = extra < SHORT_LENGTHS;
  if (offset == previous_offset_) {
    PutOffsetPrefix(0);
    PutBit(is_short);
  } else {
    PutOffsetPrefix(((offset - 1) >> 7) + 1);
    PutByte(((offset - 1) & 0x7F) << 1 | (is_short ? 1 : 0));
    previous_offset_ = offset;
  }
  PutExtraLength(extra);
  return false;
}

void CNrv2eEncoder::Flush() {
  while (tag_bit_count_ != 0) PutBit(false);
}

inline void CNrv2eEncoder::PutBit(bool bit) {
  if (tag_bit_count_ == 0) tag_ = next_++;
  tag_bits_ = tag_bits_ << 1 | (bit ? 1 : 0);
  if (++tag_bit_count_ == BITS_PER_TAG) {
    *tag_ = static_cast<uint8_t>(tag_bits_);
    tag_bit_count_ = 0;
  }
}

// Each further group of three bits serves four times as many values as the code before it.
void CNrv2eEncoder::PutOffsetPrefix(uint32_t value) {
  uint32_t range = 2;
  for (; value >= range; range *= 4) value -= range;
  for (; range > 2; range /= 4) {
    PutBit((value & (range >> 1)) != 0);
    PutBit(false);
    PutBit((value & (range >> 2)) != 0);
  }
  PutBit((value & 1) != 0);
  PutBit(true);
}

// The bits of value + 2 below its highest, each followed by whether it was the last.
void CNrv2eEncoder::PutGamma(uint32_t value) {
  value += 2;
  for (uint32_t bit = std::bit_floor(value) >> 1; bit != 0; bit >>= 1) {
    PutBit((value & bit) != 0);
    PutBit(bit == 1);
  }
}

void CNrv2eEncoder::PutExtraLength(uint32_t extra) {
  if (extra >= SHORT_LENGTHS) PutBit(extra < MEDIUM_LENGTHS);
  if (extra < MEDIUM_LENGTHS) {
    PutBit((extra & 1) != 0);
  } else {
    PutGamma(extra - MEDIUM_LENGTHS);
  }
}

}  // namespace tarnwick
