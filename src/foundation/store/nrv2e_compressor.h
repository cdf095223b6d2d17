#pragma once

#include <cstdint>
#include <span>

#include "foundation/store/nrv2e_encoder.h"
#include "foundation/store/nrv2e_match_finder.h"

namespace tarnwick {

// The greedy LZ77 coder: at each position it takes the longest match. Every block starts with an
// empty history. Making one allocates its tables, so keep it for all the blocks of a file.
class CNrv2eCompressor {
 public:
  // Codes a block of at most NRV2E_MAX_BLOCK_SIZE bytes into an output of at least twice its
  // length and returns the coded size, which may exceed the block's.
  int32_t Compress(std::span<const uint8_t> block, std::span<uint8_t> output);

 private:
  CNrv2eEncoder encoder_;
  CNrv2eMatchFinder finder_;
};

}  // namespace tarnwick
