// What the LZ77 coder and its decoder agree on. docs/formats/container.md gives the bit stream.
#pragma once

#include <cstdint>

namespace tarnwick {

inline constexpr int32_t NRV2E_MAX_BLOCK_SIZE = 65536;
inline constexpr int32_t NRV2E_FIRST_OFFSET = 1;  // The "previous offset" at a block's start.

// A far offset takes so many bits that it only pays from three bytes on.
constexpr int32_t Nrv2eShortestMatch(int32_t offset) {
  constexpr int32_t NEAR_OFFSET_LIMIT = 1280;
  return offset > NEAR_OFFSET_LIMIT ? 3 : 2;
}

}  // namespace tarnwick
