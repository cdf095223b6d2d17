#include "foundation/store/store_allocator.h"

#include <algorithm>

namespace tarnwick {
namespace {

// Fifteen classes in steps of 16 bytes, then sixteen in steps of 256.
constexpr int32_t FINE_STEP = 16;
constexpr int32_t FINE_CLASSES = 15;
constexpr int32_t COARSE_STEP = 256;
constexpr int32_t CLASS_COUNT = FINE_CLASSES + CStoreAllocator::MAX_RECORD_SIZE / COARSE_STEP;
constexpr int32_t CLASS_RECORD_SIZE = STORED_SIZE_OF<SizeClassRecord>;

struct AllocatorHeader {
  auto Fields() { return std::tie(header, class_table); }

  RecordHeader header;
  int32_t class_table = -1;
};
static_assert(STORED_SIZE_OF<AllocatorHeader> == CStoreAllocator::HEADER_SIZE);

int32_t BlockSizeOf(int32_t size_class) {
  return size_class < FINE_CLASSES ? (size_class + 1) * FINE_STEP
                                   : (size_class - FINE_CLASSES + 1) * COARSE_STEP;
}

}  // namespace

void CStoreAllocator::Create(const ObjectRef<CStoreDevice>& device, StoreAddress at) {
  device_ = device;
  class_table_ = device->CreateStream();
  device->WriteValue(at, AllocatorHeader{{at, HEADER_SIZE}, class_table_});
  for (int32_t size_class = 0; size_class < CLASS_COUNT; ++size_class) {
    const StoreAddress record{class_table_, device->GrowStream(class_table_, CLASS_RECORD_SIZE)};
    working_class_.Create(device, record, BlockSizeOf(size_class));
  }
}

void CStoreAllocator::Load(const ObjectRef<CStoreDevice>& device, StoreAddress at) {
  const auto stored = device->ReadValue<AllocatorHeader>(at);
  CheckData(stored.header == RecordHeader{at, HEADER_SIZE});
  device_ = device;
  class_table_ = stored.class_table;
}

void CStoreAllocator::Detach() {
  device_ = nullptr;
  class_table_ = -1;
  working_class_.Close();
}

std::optional<StoreAddress> CStoreAllocator::ClassOf(int32_t size) const {
  if (size < 0 || size > MAX_RECORD_SIZE) return std::nullopt;
  const int32_t last_byte = std::max(size - 1, 0);
  const int32_t size_class =
      size <= COARSE_STEP ? last_byte / FINE_STEP : FINE_CLASSES + last_byte / COARSE_STEP;
  return StoreAddress{class_table_, size_class * CLASS_RECORD_SIZE};
}

StoreAddress CStoreAllocator::Alloc(int32_t size) {
  const auto size_class = ClassOf(size);
  if (!size_class) return {};
  working_class_.Load(device_, *size_class);
  CheckData(working_class_.BlockSize() == BlockSizeOf(size_class->offset / CLASS_RECORD_SIZE));
  const StoreAddress record = working_class_.Take();
  device_->WriteValue(record, RecordHeader{record, size});
  return record;
}

void CStoreAllocator::Free(StoreAddress record) {
  const auto size_class = ClassOf(device_->ReadValue<RecordHeader>(record).size);
  if (!size_class) return;
  working_class_.Load(device_, *size_class);
  working_class_.GiveBack(record);
}

}  // namespace tarnwick
