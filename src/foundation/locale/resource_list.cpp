/*
 * Finds items and reads strings in resource data without copying the data first, and checks
 * bitmaps that come as raw bytes. Results other than strings point into the caller's memory and
 * are good only as long as it is.
 */
#include "foundation/locale/resource_list.h"

#include <bit>

#include "foundation/core/fatal.h"

namespace tarnwick {

static_assert(std::endian::native == std::endian::little, "items are read in place");

namespace {

// Followed by the characters and a NUL.
struct ResourceString : ResourceItem {
  uint32_t length;
};

}  // namespace

// The size is checked against the head first, so the subtraction below cannot wrap. The product is
// taken in 64 bits, where two 32-bit factors cannot overflow. A bitmap of 3 by 2 pixels needs 16 +
// 12 = 28 bytes.
const ResourceBitmap* ResourceBitmap::FromBytes(std::span<const uint8_t> bytes) {
  if (bytes.size() < sizeof(ResourceBitmap)) return nullptr;
  const auto* bitmap = reinterpret_cast<const ResourceBitmap*>(bytes.data());
  if (bitmap->tag != RESOURCE_BITMAP) return nullptr;
  if (bitmap->size < sizeof(ResourceBitmap) || bitmap->size > bytes.size()) return nullptr;
  const uint64_t pixels_held = (bitmap->size - sizeof(ResourceBitmap)) / sizeof(uint16_t);
  const uint64_t pixels_needed = uint64_t{bitmap->width} * bitmap->height;
  return pixels_needed > 0 && pixels_needed <= pixels_held ? bitmap : nullptr;
}

const ResourceItem* ResGetItem(const ResourceList* list, int index) {
  // The cast turns a negative index into a huge one, so one comparison covers both ends.
  TW_ASSERT(list->tag == RESOURCE_LIST && static_cast<uint32_t>(index) < list->count);
  const auto* offsets = reinterpret_cast<const uint32_t*>(list + 1);
  // Offsets count from the end of the table, which has one entry more than the list has items.
  const auto* items = reinterpret_cast<const uint8_t*>(offsets + list->count + 1);
  return reinterpret_cast<const ResourceItem*>(items + offsets[index]);
}

String ResGetString(const ResourceItem* item) {
  if (!item->IsResource()) {
    DebugTrap();
    return {};
  }
  const auto* text = static_cast<const ResourceString*>(item);
  return {reinterpret_cast<const char*>(text + 1), static_cast<int>(text->length)};
}

}  // namespace tarnwick
