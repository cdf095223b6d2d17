/*
 * Wraps zlib's one-call compression and decompression, working between buffers of the caller and
 * turning zlib's codes into ZlibStatus.
 */
#include "foundation/store/zlib_codec.h"

#include <zlib.h>

namespace tarnwick {
namespace {

ZlibStatus StatusOf(int code) {
  switch (code) {
    case Z_OK: return ZLIB_OK;
    case Z_MEM_ERROR: return ZLIB_OUT_OF_MEMORY;
    case Z_BUF_ERROR: return ZLIB_BUFFER_TOO_SMALL;
    case Z_DATA_ERROR: return ZLIB_CORRUPT;
    // Includes Z_STREAM_ERROR, which compress2 returns for an invalid level.
    default: return ZLIB_FAILED;
  }
}

}  // namespace

ZlibResult ZlibCompress(std::span<const uint8_t> input, std::span<uint8_t> output, int level) {
  // Goes in as the room in the output and comes back as the bytes written.
  uLongf length = output.size();
  const int code = compress2(output.data(), &length, input.data(), input.size(), level);
  return {StatusOf(code), static_cast<int32_t>(length)};
}

ZlibResult ZlibUncompress(std::span<const uint8_t> input, std::span<uint8_t> output) {
  uLongf length = output.size();
  const int code = uncompress(output.data(), &length, input.data(), input.size());
  return {StatusOf(code), static_cast<int32_t>(length)};
}

}  // namespace tarnwick
