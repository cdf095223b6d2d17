#include "foundation/store/store.h"

namespace tarnwick {
namespace {

struct StoreSuperblock {
  auto Fields() { return std::tie(header, root); }

  RecordHeader header;
  StoreAddress root;
};

constexpr RecordHeader SUPERBLOCK{{0, 0}, STORED_SIZE_OF<StoreSuperblock>};
constexpr StoreAddress ALLOCATOR_ADDRESS{0, SUPERBLOCK.size};

}  // namespace

void CStore::Format(const ObjectRef<CStoreDevice>& device) {
  TW_ASSERT(device->LastStreamIndex() == -1);
  device_ = device;
  device->SetStreamSize(device->CreateStream(), SUPERBLOCK.size + CStoreAllocator::HEADER_SIZE);
  SetRoot({});
  allocator_.Create(device, ALLOCATOR_ADDRESS);
}

void CStore::Load(const ObjectRef<CStoreDevice>& device) {
  const auto superblock = device->ReadValue<StoreSuperblock>(SUPERBLOCK.address);
  CheckData(superblock.header == SUPERBLOCK);
  device_ = device;
  root_ = superblock.root;
  allocator_.Load(device, ALLOCATOR_ADDRESS);
}

void CStore::Detach() {
  allocator_.Detach();
  device_ = nullptr;
}

void CStore::SetRoot(StoreAddress root) {
  root_ = root;
  device_->WriteValue(SUPERBLOCK.address, StoreSuperblock{SUPERBLOCK, root});
}

}  // namespace tarnwick
