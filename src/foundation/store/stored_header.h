#pragma once

#include "foundation/store/store.h"
#include "foundation/store/stored_value.h"

namespace tarnwick {

// The header record of a persistent object, and the object's tie to its store. T is the storable
// struct (see stored_value.h) of the fields that follow the RecordHeader; `->` reaches them.
//
//   void CTable::Create(const ObjectRef<CStore>& store) {
//     header_.Create(store);
//     rows_.Create(store, STORED_SIZE_OF<Row>);
//     header_->rows = rows_.Address();
//     header_.Save();
//   }
//   void CTable::Open(const ObjectRef<CStore>& store, StoreAddress address) {
//     header_.Open(store, address);
//     rows_.Open(store, header_->rows, STORED_SIZE_OF<Row>);
//   }
template <typename T>
class StoredHeader {
 public:
  // The size of the whole record.
  static constexpr int32_t Size() { return STORED_SIZE_OF<Record>; }

  // Allocates the record and resets the fields; they reach the store with Save.
  void Create(const ObjectRef<CStore>& store) {
    static_assert(Size() <= CStoreAllocator::MAX_RECORD_SIZE);
    store_ = store;
    record_ = {{store->Allocator().Alloc(Size()), Size()}, T{}};
  }
  // Raises FATAL_DATA_CORRUPT unless a record of this size starts at the address.
  void Open(const ObjectRef<CStore>& store, StoreAddress address) {
    store_ = store;
    record_ = store->Device()->template ReadValue<Record>(address);
    CheckData(record_.header == RecordHeader{address, Size()});
  }
  void Save() const { Device().WriteValue(Address(), record_); }
  // Writes the record with every field in the other byte order; it cannot be opened again.
  void SaveSwapped() const { Device().template WriteValue<std::endian::big>(Address(), record_); }
  // Lets go of the store without touching it.
  void Close() {
    store_ = nullptr;
    record_ = {};
  }
  // Frees the record and closes.
  void Destroy() {
    store_->Allocator().Free(Address());
    Close();
  }

  bool IsOpen() const { return store_.Get() != nullptr; }
  // None while closed.
  StoreAddress Address() const { return record_.header.address; }
  const ObjectRef<CStore>& Store() const { return store_; }
  CStoreDevice& Device() const { return *store_->Device(); }

  T* operator->() { return &record_.fields; }
  const T* operator->() const { return &record_.fields; }
  T& operator*() { return record_.fields; }
  const T& operator*() const { return record_.fields; }

 private:
  struct Record {
    auto Fields() { return std::tie(header, fields); }

    RecordHeader header;
    T fields;
  };

  ObjectRef<CStore> store_;
  Record record_{};
};

}  // namespace tarnwick
