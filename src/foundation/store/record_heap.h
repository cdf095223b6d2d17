#pragma once

#include <cstdint>

#include "foundation/store/store_array.h"

namespace tarnwick {

// A persistent array of records whose slots can be freed and used again. It never shrinks.
class CRecordHeap : public CObject {
 public:
  void Create(const ObjectRef<CStore>& store, int32_t record_size);
  // Corrupt unless the stored record size is the expected one.
  void Open(const ObjectRef<CStore>& store, StoreAddress address,
            int32_t record_size = CStoreArray::ANY_ELEMENT_SIZE);
  void Close();

  StoreAddress Address() const { return header_.Address(); }

  // The slot freed last, still holding its old record; else a new slot of zeros.
  int32_t AllocSlot();
  void FreeSlot(int32_t slot);
  // Free slots included.
  int32_t SlotCount() const { return records_.Count(); }
  // Raises FATAL_DATA_CORRUPT unless every slot is either one of those that the caller found in use
  // or waits for reuse, and only once: no change loses a slot or hands one out twice.
  void CheckSlots(const CVector<bool>& in_use) const;

  template <typename T>
  T Get(int32_t slot) const {
    return records_.Get<T>(slot);
  }
  template <typename T>
  void Set(int32_t slot, const T& record) {
    records_.Set(slot, record);
  }

  CStoreArray& Records() { return records_; }
  const CStoreArray& Records() const { return records_; }

 private:
  struct Header {
    auto Fields() { return std::tie(free_slots, records); }

    StoreAddress free_slots;
    StoreAddress records;
  };

  StoredHeader<Header> header_;
  CStoreArray free_slots_;
  CStoreArray records_;
};

}  // namespace tarnwick
