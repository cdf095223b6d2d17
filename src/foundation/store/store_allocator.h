#pragma once

#include <cstdint>
#include <optional>

#include "foundation/store/size_class.h"

namespace tarnwick {

// The heap of a store's small records, in 31 size classes. Bulk data lives in streams of its own.
class CStoreAllocator : public CObject {
 public:
  static constexpr int32_t MAX_RECORD_SIZE = 4096;
  static constexpr int32_t HEADER_SIZE = 16;

  // Creates the size classes and writes the allocator's header at `at`.
  void Create(const ObjectRef<CStoreDevice>& device, StoreAddress at);
  void Load(const ObjectRef<CStoreDevice>& device, StoreAddress at);
  void Detach();

  // The record of the class that serves `size`; nothing outside 0 to MAX_RECORD_SIZE.
  std::optional<StoreAddress> ClassOf(int32_t size) const;
  // A record of `size` bytes, zero but for the RecordHeader it starts with. None for a size
  // outside 0 to MAX_RECORD_SIZE.
  StoreAddress Alloc(int32_t size);
  void Free(StoreAddress record);

 private:
  ObjectRef<CStoreDevice> device_;
  int32_t class_table_ = -1;
  CSizeClass working_class_;
};

}  // namespace tarnwick
