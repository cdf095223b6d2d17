/*
 * Keeps the icons, names and visibility of the user's categories in three store lists that share
 * one index. A header holding the lists' addresses ties them together. Items lie end to end in
 * their list, so changing or removing one moves the bytes behind it and then corrects the later
 * offsets.
 */
#include "mapdb/poi/poi_category_table.h"

#include <span>

namespace tarnwick {
namespace {

using Bytes = std::span<const uint8_t>;

Bytes BytesOf(const String& text) {
  return {reinterpret_cast<const uint8_t*>(text.CStr()), static_cast<size_t>(text.Length())};
}

// Replaces `count` elements from `first` on. Categories are few and small, so the rest of the
// array simply passes through memory.
void Splice(CStoreArray& array, int32_t first, int32_t count, Bytes replacement) {
  // The tail is copied out first, since Resize cuts it off.
  const CByteArray rest = array.GetRange<uint8_t>(first + count, array.Count() - first - count);
  array.Resize(first);
  array.AppendRange(replacement);
  array.AppendRange(rest.Span());
}

void ReplaceItem(CItemList& list, int32_t item, Bytes bytes) {
  const ItemExtent old = list.Extent(item);
  Splice(list.Data(), old.start, old.length, bytes);
  // Unsigned arithmetic wraps, so shrinking works too: from 10 bytes to 4 the growth is 2^32 - 6,
  // and adding it lowers each later offset by 6.
  const uint32_t growth = static_cast<uint32_t>(bytes.size()) - static_cast<uint32_t>(old.length);
  CStoreArray& offsets = list.Offsets();
  for (int32_t i = item + 1; i < offsets.Count(); ++i) {
    offsets.Set(i, offsets.Get<uint32_t>(i) + growth);
  }
}

void RemoveItem(CItemList& list, int32_t item) {
  ReplaceItem(list, item, {});
  // The emptied item now starts where the next one does. Items of 3, 5 and 2 bytes have offsets 0,
  // 3, 8, 10; removing the second gives 0, 3, 3, 5 and then 0, 3, 5.
  Splice(list.Offsets(), item + 1, 1, {});
}

}  // namespace

void CPoiCategoryTable::Create(const ObjectRef<CStore>& store) {
  header_.Create(store);
  // Long offsets, because ReplaceItem handles them as uint32_t.
  icons_.Create(store, sizeof(uint8_t), /*short_offsets=*/false);
  names_.Create(store, sizeof(uint8_t), /*short_offsets=*/false);
  visibility_.Create(store, STORED_SIZE_OF<bool>);
  *header_ = {icons_.Address(), names_.Address(), visibility_.Address()};
  header_.Save();
}

void CPoiCategoryTable::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  header_.Open(store, address);
  icons_.Open(store, header_->icons, sizeof(uint8_t));
  names_.Open(store, header_->names, sizeof(uint8_t));
  visibility_.Open(store, header_->visibility, STORED_SIZE_OF<bool>);
  // Count is the length of the visibility list, so this makes one index fit all three lists.
  CheckData(icons_.Count() == Count() && names_.Count() == Count());
}

void CPoiCategoryTable::Close() {
  icons_.Close();
  names_.Close();
  visibility_.Close();
  header_.Close();
}

void CPoiCategoryTable::CheckWhole() const {
  icons_.CheckWhole();
  names_.CheckWhole();
  const CByteArray names = names_.Data().GetRange<uint8_t>(0, names_.Data().Count());
  CheckData(!names.Contains(0));
}

int32_t CPoiCategoryTable::Append(const CByteArray& icon, const String& name) {
  CheckData(icons_.AppendItem(icon.Span()) && names_.AppendItem(BytesOf(name)));
  return visibility_.Append(true);
}

void CPoiCategoryTable::Delete(int32_t index) {
  RemoveItem(icons_, index);
  RemoveItem(names_, index);
  Splice(visibility_, index, 1, {});
}

void CPoiCategoryTable::SetIcon(int32_t index, const CByteArray& icon) {
  ReplaceItem(icons_, index, icon.Span());
}

void CPoiCategoryTable::SetName(int32_t index, const String& name) {
  ReplaceItem(names_, index, BytesOf(name));
}

}  // namespace tarnwick
