// Writes the items that foundation/locale/resource_list.h reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::rescomp {

using Item = std::vector<uint8_t>;

// An item of a program's list, with the enumerator that callers name it by (empty for none).
struct NamedItem {
  std::string name;
  Item item;
};

Item ListItem(std::span<const Item> items);
Item StringItem(std::string_view text);
Item BitmapItem(int width, int height, std::span<const uint16_t> pixels);
Item FontItem(int max_width, int height, std::span<const uint16_t> glyph_words);

}  // namespace tarnwick::rescomp
