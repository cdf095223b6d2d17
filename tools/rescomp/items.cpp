/*
 * Builds the binary items, each a tag and a size followed by a payload. The public functions lay
 * out a payload and WithHead puts the head before it; ListItem takes finished items, so lists can
 * be nested.
 */
#include "rescomp/items.h"

namespace tarnwick::rescomp {

namespace {

// The values are written into the items, so the order is part of the format.
enum Tag { TAG_LIST, TAG_BITMAP, TAG_FONT, TAG_STRING };
constexpr size_t HEAD_SIZE = 8;
constexpr size_t ALIGNMENT = 4;

template <typename Word>
void Append(Item& bytes, size_t value) {
  // Lowest byte first, whatever machine the compiler runs on.
  for (size_t i = 0; i < sizeof(Word); ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

Item WithHead(Tag tag, const Item& payload) {
  Item item;
  Append<uint32_t>(item, tag);
  // The size counts the head too: the string "ab" has 4 + 2 + 1 bytes of payload and a size of 15.
  Append<uint32_t>(item, HEAD_SIZE + payload.size());
  item.insert(item.end(), payload.begin(), payload.end());
  return item;
}

Item SizedWords(Tag tag, int width, int height, std::span<const uint16_t> words) {
  Item payload;
  Append<uint32_t>(payload, width);
  Append<uint32_t>(payload, height);
  for (uint16_t word : words) Append<uint16_t>(payload, word);
  return WithHead(tag, payload);
}

}  // namespace

Item ListItem(std::span<const Item> items) {
  Item payload;
  Item contents;
  Append<uint32_t>(payload, items.size());
  for (const Item& item : items) {
    while (contents.size() % ALIGNMENT != 0) contents.push_back(0);
    // Offsets count from the start of the contents, after padding. Items of 15 and 12 bytes stand
    // at 0 and 16, and the closing offset is 28.
    Append<uint32_t>(payload, contents.size());
    contents.insert(contents.end(), item.begin(), item.end());
  }
  Append<uint32_t>(payload, contents.size());
  payload.insert(payload.end(), contents.begin(), contents.end());
  return WithHead(TAG_LIST, payload);
}

Item StringItem(std::string_view text) {
  Item payload;
  Append<uint32_t>(payload, text.size());
  for (char character : text) payload.push_back(static_cast<uint8_t>(character));
  payload.push_back(0);
  return WithHead(TAG_STRING, payload);
}

Item BitmapItem(int width, int height, std::span<const uint16_t> pixels) {
  return SizedWords(TAG_BITMAP, width, height, pixels);
}

Item FontItem(int max_width, int height, std::span<const uint16_t> glyph_words) {
  return SizedWords(TAG_FONT, max_width, height, glyph_words);
}

}  // namespace tarnwick::rescomp
