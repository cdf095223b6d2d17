#pragma once

#include <cstdint>
#include <span>

namespace tarnwick {

enum ZlibStatus {
  ZLIB_OK = 0,
  ZLIB_OUT_OF_MEMORY = 1,
  ZLIB_BUFFER_TOO_SMALL = 2,
  ZLIB_CORRUPT = 3,
  ZLIB_FAILED = 4,
};

struct ZlibResult {
  ZlibStatus status = ZLIB_FAILED;
  int32_t length = 0;  // Of the output; it means nothing after a failure.
};

[[nodiscard]] ZlibResult ZlibCompress(std::span<const uint8_t> input, std::span<uint8_t> output,
                                      int level);
[[nodiscard]] ZlibResult ZlibUncompress(std::span<const uint8_t> input, std::span<uint8_t> output);

}  // namespace tarnwick
