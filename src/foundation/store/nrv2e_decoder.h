#pragma once

#include <cstdint>
#include <span>

namespace tarnwick {

// Decodes one LZ77 block. True only when the input fills the output exactly and is used up to its
// last byte. Whatever the input holds, nothing outside the two spans is touched.
[[nodiscard]] bool Nrv2eDecode(std::span<const uint8_t> input, std::span<uint8_t> output);

}  // namespace tarnwick
