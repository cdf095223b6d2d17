/*
 * Keeps items of varying length in two store arrays, with a stored header that holds their
 * addresses and the width of an offset. Item i lies between offsets i and i + 1, so offsets 0, 3,
 * 3, 7 describe three items of 3, 0 and 4 elements. Reads go through Extent, which checks the
 * offsets against each other and the data; AppendItem adds one offset and lengthens the data to
 * match.
 */
#include "foundation/store/item_list.h"

namespace tarnwick {
namespace {

constexpr int32_t MAX_SHORT_ITEMS = 65536;

template <typename Offset>
ItemExtent ReadExtent(const CStoreArray& offsets, int32_t item) {
  std::array<Offset, 2> ends;
  offsets.Read(item, 2, ends);
  const int32_t start = ends[0];
  // Together these also rule out a negative end, so the subtraction cannot overflow.
  CheckData(start >= 0 && start <= ends[1]);
  return {start, ends[1] - start};
}

}  // namespace

void CItemList::Create(const ObjectRef<CStore>& store, int32_t element_size, bool short_offsets) {
  header_.Create(store);
  // Set before OffsetSize() is asked, which derives the width from it.
  header_->short_offsets = short_offsets;
  offsets_.Create(store, header_->OffsetSize());
  // The single offset 0 of an empty list, the end from which the first AppendItem goes on.
  offsets_.Resize(1);
  data_.Create(store, element_size);
  header_->offsets = offsets_.Address();
  header_->data = data_.Address();
  header_.Save();
}

void CItemList::Open(const ObjectRef<CStore>& store, StoreAddress address, int32_t element_size) {
  header_.Open(store, address);
  offsets_.Open(store, header_->offsets, header_->OffsetSize());
  data_.Open(store, header_->data, element_size);
}

void CItemList::Close() {
  offsets_.Close();
  data_.Close();
  header_.Close();
}

void CItemList::Destroy() {
  offsets_.Destroy();
  data_.Destroy();
  header_.Destroy();
}

int32_t CItemList::ItemStart(int32_t item) const {
  const int32_t start =
      HasShortOffsets() ? offsets_.Get<uint16_t>(item) : offsets_.Get<int32_t>(item);
  CheckData(start >= 0);
  return start;
}

ItemExtent CItemList::Extent(int32_t item) const {
  const ItemExtent extent = HasShortOffsets() ? ReadExtent<uint16_t>(offsets_, item)
                                              : ReadExtent<int32_t>(offsets_, item);
  // The sum is the item's end offset again, so it cannot overflow.
  CheckData(extent.start + extent.length <= data_.Count());
  return extent;
}

void CItemList::CheckWhole() const {
  CheckData(offsets_.Count() > 0 && ItemStart(0) == 0);
  int32_t start = 0;
  for (int32_t item = 0; item < Count(); ++item) {
    const ItemExtent extent = Extent(item);
    CheckData(extent.start == start);
    start += extent.length;
  }
  // Elements beyond the last item would pass every Extent, so the total has to match as well.
  CheckData(start == data_.Count());
}

int32_t CItemList::FindItem(int32_t position) const {
  int32_t low = 0;
  int32_t high = offsets_.Count() - 1;
  if (high < 0 || position < ItemStart(0)) return -1;
  // Narrows until the two are neighbours. `low` starts before `position` unless it is still 0;
  // `high` starts at or after it unless it is still the last offset.
  while (high - low > 1) {
    const int32_t middle = low + (high - low) / 2;
    (ItemStart(middle) < position ? low : high) = middle;
  }
  // With offsets 0, 3, 3, 7, position 3 gives item 1, position 4 item 2 and position 7 the count,
  // 3. The first test keeps position 0 at item 0 even if item 1 starts there too.
  return position != ItemStart(low) && position >= ItemStart(high) ? high : low;
}

String CItemList::GetText(int32_t item) const {
  const ItemExtent extent = Extent(item);
  if (extent.length == 0) return {};
  String text = String::InitBlank(extent.length);
  data_.Read(extent.start, extent.length, std::span(text.MutableData(), extent.length));
  return text;
}

bool CItemList::AppendItem(int32_t length) {
  const int32_t count = Count();
  const int32_t start = ItemStart(count);
  CheckData(length >= 0 && start <= data_.Count());
  // Added in 64 bits, so that both limits below see the true end.
  const int64_t end = int64_t{start} + length;
  if (HasShortOffsets()) {
    // Returns before either array changes: an end of 65000 and 600 more elements make 65600, above
    // 65535.
    if (end > UINT16_MAX || count >= MAX_SHORT_ITEMS) return false;
    offsets_.Append(static_cast<uint16_t>(end));
  } else {
    if (end > INT32_MAX) RaiseFatalError(FATAL_FILE_ERROR);
    offsets_.Append(static_cast<int32_t>(end));
  }
  data_.Resize(static_cast<int32_t>(end));
  return true;
}

// The header is not copied, so the destination goes on reading its offsets at its own width.
void CItemList::CopyTo(CItemList& destination) const {
  offsets_.CopyTo(destination.offsets_);
  data_.CopyTo(destination.data_);
}

void CItemList::SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address,
                              FieldSizes element_fields) {
  StoredHeader<Header> header;
  header.Open(store, address);
  // Addresses and offset width are needed in native order, so the header is swapped last.
  CStoreArray::SwapByteOrder(store, header->offsets, {header->OffsetSize()});
  CStoreArray::SwapByteOrder(store, header->data, element_fields);
  header.SaveSwapped();
}

}  // namespace tarnwick
