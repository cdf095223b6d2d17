#pragma once

#include <cstdint>
#include <span>

#include "foundation/core/shared_buffer.h"
#include "foundation/store/nrv2e_format.h"

namespace tarnwick {

struct Nrv2eMatch {
  int32_t offset = 0;  // How far back the same bytes start.
  int32_t length = 0;
};

// Finds, for each position of a block, the longest match that starts earlier in the block; of
// equally long ones the nearest. Its tables are made once and serve any number of blocks.
class CNrv2eMatchFinder {
 public:
  // The block must outlive its use here. Starts at position 0.
  void Begin(std::span<const uint8_t> block);
  // The match at the current position; length 0 when not even two bytes match.
  Nrv2eMatch Find() const;
  void Advance(int32_t step) { position_ += step; }

 private:
  static constexpr uint16_t NONE = 0xFFFF;  // No two bytes start at a block's last position.
  static constexpr int32_t KEY_COUNT = 1 << 16;

  // A place in a chain of the positions whose three bytes have one hash, nearest first.
  struct Link {
    uint16_t position = NONE;
    uint16_t remaining = 0;  // The positions from this one to the chain's end.
  };

  Nrv2eMatch FindLongest() const;

  std::span<const uint8_t> block_;
  int32_t position_ = 0;
  SharedBuffer<uint16_t> last_pair_{KEY_COUNT};                // By two bytes.
  SharedBuffer<Link> last_triple_{KEY_COUNT};                  // By the hash of three.
  SharedBuffer<uint16_t> earlier_pair_{NRV2E_MAX_BLOCK_SIZE};  // By position.
  SharedBuffer<Link> earlier_triple_{NRV2E_MAX_BLOCK_SIZE};    // By position.
};

}  // namespace tarnwick
