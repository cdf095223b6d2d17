#include "foundation/store/store_file.h"

#include "foundation/store/cached_file.h"
#include "foundation/store/packed_image.h"
#include "foundation/store/paged_file.h"

namespace tarnwick {
namespace {

ObjectRef<CStore> LoadStore(const ObjectRef<CStoreDevice>& device) {
  auto store = MakeRef<CStore>();
  store->Load(device);
  return store;
}

}  // namespace

ObjectRef<CStore> StoreCreateFile(const String& path, int32_t cache_bytes, int32_t page_size) {
  const auto file = MakeRef<CPagedFile>();
  file->CreatePath(path, cache_bytes, page_size);
  auto store = MakeRef<CStore>();
  store->Format(file);
  return store;
}

ObjectRef<CStore> StoreOpenFile(const String& path, int32_t cache_bytes) {
  const auto file = MakeRef<CPagedFile>();
  file->OpenPath(path, cache_bytes);
  return LoadStore(file);
}

ObjectRef<CStore> StoreOpenPacked(const ObjectRef<CStream>& image, int32_t cache_bytes,
                                  int32_t block_size) {
  CheckData(image.Get() != nullptr);
  const auto device = MakeRef<CPackedImage>();
  device->Attach(MakeRef<CCachedFile>(image, cache_bytes, block_size));
  return LoadStore(device);
}

void StoreClose(const ObjectRef<CStore>& store) {
  CStoreDevice* const device = store->Device().Get();
  if (device == nullptr) return;
  switch (device->Kind()) {
    case DEVICE_PAGED_FILE: static_cast<CPagedFile*>(device)->Close(); break;
    case DEVICE_PACKED_IMAGE: static_cast<CPackedImage*>(device)->Detach(); break;
  }
  store->Detach();
}

}  // namespace tarnwick
