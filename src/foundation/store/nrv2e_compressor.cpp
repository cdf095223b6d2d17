/*
 * Codes a block by pairing the match finder with the encoder, which must move through the block in
 * step.
 */
#include "foundation/store/nrv2e_compressor.h"

namespace tarnwick {

int32_t CNrv2eCompressor::Compress(std::span<const uint8_t> block, std::span<uint8_t> output) {
  TW_ASSERT(output.size() >= 2 * block.size());
  finder_.Begin(block);
  encoder_.Begin(output.data());
  for (size_t position = 0; position < block.size();) {
    const Nrv2eMatch match = finder_.Find();
    const bool wrote_literal = encoder_.Code(match.offset, match.length, block[position]);
    // The encoder may refuse a match, as with two bytes from farther back than 1280, so the step
    // follows what it wrote.
    const int32_t step = wrote_literal ? 1 : match.length;
    finder_.Advance(step);
    position += step;
  }
  encoder_.Flush();
  return encoder_.OutputSize();
}

}  // namespace tarnwick
