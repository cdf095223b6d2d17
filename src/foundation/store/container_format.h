// The block container: bytes cut into equal blocks that are compressed one by one, with tables that
// lead to any of them. See docs/formats/container.md.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "foundation/store/nrv2e_format.h"
#include "foundation/store/stored_value.h"

namespace tarnwick {

inline constexpr uint32_t CONTAINER_BLOCKS = 1;
inline constexpr int32_t CONTAINER_BLOCK_SIZE = 8192;  // Of every container this program writes.
inline constexpr int32_t MAX_CONTAINER_BLOCK_SIZE = NRV2E_MAX_BLOCK_SIZE;

// The first two are the values of a block's method bit. A block whose stored size equals its length
// is BLOCK_STORED whatever its bit says.
enum BlockMethod { BLOCK_ZLIB = 0, BLOCK_NRV2E = 1, BLOCK_STORED = 2 };

constexpr bool IsContainerBlockSize(int32_t size) {
  return size > 0 && size <= MAX_CONTAINER_BLOCK_SIZE &&
         std::has_single_bit(static_cast<uint32_t>(size));
}

struct BlockContainerHeader {
  auto Fields() { return std::tie(kind, block_size, RESERVED<8>, data_size, file_size); }

  int64_t BlockCount() const { return data_size / block_size + (data_size % block_size != 0); }
  // Uncompressed: the block size, or what is left for the last block.
  int32_t BlockLength(int32_t block) const {
    return static_cast<int32_t>(
        std::min<int64_t>(block_size, data_size - int64_t{block} * block_size));
  }

  uint32_t kind = CONTAINER_BLOCKS;
  int32_t block_size = 0;
  int64_t data_size = 0;  // Uncompressed.
  int64_t file_size = 0;  // 0 until the writer has finished.
};

}  // namespace tarnwick
