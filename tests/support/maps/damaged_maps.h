// Maps whose files cannot hold what their headers and tables name, as an interrupted copy or
// download leaves them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

// Of a whole map file: cut within its header, within its tables and within its blocks, and with a
// table that makes a block reach past the end of the file. Each with a name of its own.
inline std::vector<std::pair<std::string, std::vector<uint8_t>>> CutShortMaps(
    const std::vector<uint8_t>& whole) {
  constexpr size_t HEADER = 32;
  const auto word = [&](size_t at) {
    return uint32_t{whole[at]} | uint32_t{whole[at + 1]} << 8 | uint32_t{whole[at + 2]} << 16 |
           uint32_t{whole[at + 3]} << 24;
  };
  const uint32_t block_size = word(4);
  const uint64_t data_size = word(16) | uint64_t{word(20)} << 32;
  const size_t blocks = (data_size + block_size - 1) / block_size;
  const size_t sizes_at = HEADER + 4 * (blocks / 32 + 1);
  const size_t tables_end = sizes_at + 2 * blocks;

  std::vector<uint8_t> past_end = whole;
  for (size_t block = 0; block < blocks; ++block) {
    const size_t length = block + 1 < blocks ? block_size : data_size - block * block_size;
    uint8_t* stored = &past_end[sizes_at + 2 * block];
    if (stored[0] + (stored[1] << 8) + 1u < length) {
      stored[0] = static_cast<uint8_t>(length - 1);
      stored[1] = static_cast<uint8_t>((length - 1) >> 8);
      break;
    }
  }
  const auto cut = [&](size_t size) {
    return std::vector<uint8_t>(whole.begin(), whole.begin() + size);
  };
  return {{"CutInItsHeader", cut(HEADER / 2)},
          {"CutInItsTables", cut(sizes_at + 1)},
          {"CutInItsBlocks", cut((tables_end + whole.size()) / 2)},
          {"PointingPastItsEnd", past_end}};
}

}  // namespace tarnwick
