/*
 * Fetches item texts from the list into reusable buffers and compares them as C strings, so a zero
 * byte within a text ends it.
 */
#include "foundation/store/item_text_comparator.h"

#include <cstring>

#include "foundation/core/math.h"

namespace tarnwick {

int CompareBytesUnsigned(const char* a, const char* b) {
  // strcmp compares as unsigned char but promises only a sign, which this turns into -1, 0 or 1.
  return CompareValues(std::strcmp(a, b), 0);
}

int CItemTextComparator::Compare(StoreKey a, StoreKey b) {
  // Two buffers, as both texts must be held at once.
  return CompareBytesUnsigned(ReadText(a, first_), ReadText(b, second_));
}

int CItemTextComparator::CompareProbe(StoreKey key, const void* probe) {
  return CompareBytesUnsigned(ReadText(key, first_), static_cast<const char*>(probe));
}

const char* CItemTextComparator::ReadText(StoreKey key, CVector<char>& scratch) const {
  const ItemExtent extent = texts_->Extent(static_cast<int32_t>(key));
  if (scratch.Count() <= extent.length) scratch.Resize(ClampToInt32(extent.length + int64_t{1}));
  texts_->Data().Read(extent.start, extent.length, scratch.Span().first(extent.length));
  // The buffer never shrinks, so this cuts off what a longer text left behind.
  scratch[extent.length] = '\0';
  return scratch.Data();
}

}  // namespace tarnwick
