#include "foundation/store/record_heap.h"

namespace tarnwick {

void CRecordHeap::Create(const ObjectRef<CStore>& store, int32_t record_size) {
  header_.Create(store);
  free_slots_.Create(store, STORED_SIZE_OF<int32_t>);
  records_.Create(store, record_size);
  *header_ = {free_slots_.Address(), records_.Address()};
  header_.Save();
}

void CRecordHeap::Open(const ObjectRef<CStore>& store, StoreAddress address, int32_t record_size) {
  header_.Open(store, address);
  free_slots_.Open(store, header_->free_slots, STORED_SIZE_OF<int32_t>);
  records_.Open(store, header_->records, record_size);
}

void CRecordHeap::Close() {
  free_slots_.Close();
  records_.Close();
  header_.Close();
}

int32_t CRecordHeap::AllocSlot() {
  const int32_t last = free_slots_.Count() - 1;
  if (last < 0) return records_.Grow(1);
  const auto slot = free_slots_.Get<int32_t>(last);
  CheckData(slot >= 0 && slot < SlotCount());
  free_slots_.Resize(last);
  return slot;
}

void CRecordHeap::CheckSlots(const CVector<bool>& in_use) const {
  CheckData(in_use.Count() == SlotCount());
  CVector<bool> seen = in_use;
  for (const int32_t slot : free_slots_.GetRange<int32_t>(0, free_slots_.Count())) {
    CheckData(slot >= 0 && slot < SlotCount() && !seen[slot]);
    seen[slot] = true;
  }
  CheckData(!seen.Contains(false));
}

void CRecordHeap::FreeSlot(int32_t slot) {
  CheckData(slot >= 0 && slot < SlotCount());
  free_slots_.Append(slot);
}

}  // namespace tarnwick
