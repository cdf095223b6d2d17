#pragma once

#include <cstdint>

#include "foundation/store/nrv2e_format.h"

namespace tarnwick {

// Writes literals and matches as the LZ77 bit stream of one block.
class CNrv2eEncoder {
 public:
  // The output needs room for twice the block's length.
  void Begin(uint8_t* output);
  // Writes the match when it is long enough to pay; otherwise writes the literal and returns true.
  bool Code(int32_t offset, int32_t length, uint8_t literal);
  // Completes the last tag byte.
  void Flush();
  int32_t OutputSize() const { return static_cast<int32_t>(next_ - start_); }

 private:
  void PutByte(uint32_t byte) { *next_++ = static_cast<uint8_t>(byte); }
  void PutBit(bool bit);
  void PutOffsetPrefix(uint32_t value);
  void PutGamma(uint32_t value);
  void PutExtraLength(uint32_t extra);

  uint8_t* start_ = nullptr;
  uint8_t* next_ = nullptr;
  uint8_t* tag_ = nullptr;  // The place reserved for the bits being collected.
  uint32_t tag_bits_ = 0;
  int tag_bit_count_ = 0;
  int32_t previous_offset_ = NRV2E_FIRST_OFFSET;
};

}  // namespace tarnwick
