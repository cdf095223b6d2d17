/*
 * Stores texts in an item list, where a text's number is its place, and optionally keeps an index
 * of those numbers in text order. The header record ties the two together by address, so it is
 * saved after both exist and read before either is opened. Add keeps list and index in step.
 */
#include "foundation/store/string_pool.h"

#include "foundation/containers/bisect.h"
#include "foundation/store/item_text_comparator.h"

namespace tarnwick {

CStringPool::CStringPool(const ObjectRef<CProbeComparator>& comparator)
    : texts_(MakeRef<CItemList>()), comparator_(comparator) {
  // The comparator shares the list, so it can look up a text by its number.
  if (!comparator_) comparator_ = MakeRef<CItemTextComparator>(texts_);
}

void CStringPool::Create(const ObjectRef<CStore>& store, bool indexed, bool limited) {
  // An index still open from earlier use would otherwise get its address into the header of an
  // unindexed pool.
  index_.Close();
  header_.Create(store);
  if (indexed) index_.Create(store, /*allow_duplicates=*/false, comparator_);
  texts_->Create(store, sizeof(char), /*short_offsets=*/false);
  *header_ = {indexed, limited, index_.Address(), texts_->Address()};
  header_.Save();
}

void CStringPool::Open(const ObjectRef<CStore>& store, StoreAddress address) {
  index_.Close();
  header_.Open(store, address);
  if (IsIndexed()) index_.Open(store, header_->index, comparator_);
  texts_->Open(store, header_->texts, sizeof(char));
}

void CStringPool::Close() {
  index_.Close();
  texts_->Close();
  header_.Close();
}

void CStringPool::Destroy() {
  texts_->Destroy();
  if (IsIndexed()) index_.Destroy();
  // Last, because closing the header resets the `indexed` flag that the line above tests.
  header_.Destroy();
}

int32_t CStringPool::Add(const String& text) {
  if (IsIndexed()) {
    // A known text is found even when a limited pool is full.
    if (const auto known = index_.FindKey(text.CStr())) return static_cast<int32_t>(*known);
  }
  const int32_t number = Count();
  if (header_->limited && number >= LIMITED_COUNT) return -1;
  if (!texts_->AppendItem(text)) return -1;
  // The index orders numbers by their texts, so the text must be in the list first.
  if (IsIndexed()) index_.Insert(number);
  return number;
}

int32_t CStringPool::FindSorted(const String& text) const {
  const auto order = [&](int32_t number) { return comparator_->CompareProbe(number, text.CStr()); };
  const int32_t found = FirstIndexNotBefore(Count(), [&](int32_t at) { return order(at) < 0; });
  // The search gives Count() when every text comes before this one, so the range is tested before
  // the text is read.
  if (found < Count() && order(found) == 0) return found;
  DebugTrap();
  return -1;
}

std::optional<CIntArray> CStringPool::CopyTo(CStringPool& destination, bool by_index) const {
  TW_ASSERT(!by_index || IsIndexed());
  CIntArray numbers(Count());
  for (int32_t position = 0; position < numbers.Count(); ++position) {
    const int32_t number = by_index ? static_cast<int32_t>(index_.KeyAt(position)) : position;
    const int32_t copy = destination.Add(Get(number));
    if (copy < 0) return std::nullopt;
    // Filled by source number, whatever the order of the visit. With "pear" as 0 and "apple" as 1,
    // copying by index into an empty pool gives {1, 0}.
    numbers[number] = copy;
  }
  return numbers;
}

void CStringPool::SwapByteOrder(const ObjectRef<CStore>& store, StoreAddress address) {
  StoredHeader<Header> header;
  header.Open(store, address);
  CItemList::SwapByteOrder(store, header->texts, {});
  header->index = SwapAddress(header->index);  // Swapped twice, it stays as it is, like its tree.
  header.SaveSwapped();
}

}  // namespace tarnwick
