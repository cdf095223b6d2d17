#pragma once

#include <cstdint>
#include <span>

#include "foundation/core/string.h"

// The format of the data built into the programs: messages, bitmaps and fonts. The structures here
// are views of the head of an item; its payload follows them in memory, so they are only ever
// handled by address. Items are little-endian, aligned to 4 bytes and constant.
namespace tarnwick {

enum ResourceTag : uint32_t {
  RESOURCE_LIST = 0,
  RESOURCE_BITMAP = 1,
  RESOURCE_FONT = 2,
  RESOURCE_STRING = 3,
};

struct ResourceItem {
  static constexpr uint32_t TAG_LIMIT = 256;

  // False for memory that is no resource item at all.
  bool IsResource() const { return tag < TAG_LIMIT; }
  // The whole item, head included.
  std::span<const uint8_t> Bytes() const { return {reinterpret_cast<const uint8_t*>(this), size}; }

  uint32_t tag;
  uint32_t size;  // in bytes, with the head and without padding
};

// Followed by count + 1 offsets, then by the items, which may be lists themselves.
struct ResourceList : ResourceItem {
  uint32_t count;
};

// Followed by the RGB565 pixels, row by row from the top.
struct ResourceBitmap : ResourceItem {
  // Views bytes from a file as a bitmap; null unless they hold a whole one.
  static const ResourceBitmap* FromBytes(std::span<const uint8_t> bytes);

  int Width() const { return static_cast<int>(width); }
  int Height() const { return static_cast<int>(height); }
  const uint16_t* Pixels() const { return reinterpret_cast<const uint16_t*>(this + 1); }
  uint16_t Pixel(int x, int y) const { return Pixels()[y * Width() + x]; }

  uint32_t width;
  uint32_t height;
};

// Followed by the glyphs of the 256 character codes, all of one size: a 16-bit advance, then
// Height() rows of WordsPerRow() words with the leftmost pixel in the top bit.
struct FontResource : ResourceItem {
  int Height() const { return static_cast<uint16_t>(height); }
  int WordsPerRow() const { return static_cast<int>((max_width + 15) / 16); }
  int Advance(uint8_t character) const { return *Glyph(character); }
  const uint16_t* Rows(uint8_t character) const { return Glyph(character) + 1; }
  bool IsInk(uint8_t character, int x, int y) const {
    return (Rows(character)[y * WordsPerRow() + x / 16] & (0x8000 >> (x % 16))) != 0;
  }
  const uint16_t* Glyph(uint8_t character) const {
    const int offset = character * (1 + WordsPerRow() * Height());
    return reinterpret_cast<const uint16_t*>(this + 1) + offset;
  }

  uint32_t max_width;
  uint32_t height;
};

// The list that starts at `data`, one of the arrays that the resource compiler writes.
inline const ResourceList* ResListAt(const uint32_t* data) {
  return reinterpret_cast<const ResourceList*>(data);
}

// Item `index` of a list. The index is trusted.
const ResourceItem* ResGetItem(const ResourceList* list, int index);

// The same for an item whose type the caller knows: ResGetItem<ResourceBitmap>(list, 3).
template <typename Item>
const Item* ResGetItem(const ResourceList* list, int index) {
  return static_cast<const Item*>(ResGetItem(list, index));
}

// The text of a string item; empty, after a DebugTrap, for something that is no resource.
String ResGetString(const ResourceItem* item);

}  // namespace tarnwick
