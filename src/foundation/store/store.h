#pragma once

#include <cstdint>

#include "foundation/core/object.h"
#include "foundation/store/store_address.h"
#include "foundation/store/store_allocator.h"
#include "foundation/store/store_device.h"

namespace tarnwick {

// One file seen as a heap of small records plus any number of streams of bulk data, with a root
// address that leads to the application's top record. See store_file.h for opening and closing.
//
// Persistent objects hold a reference to their store while they are open and must not be used
// once the store is closed. A store belongs to one thread.
class CStore : public CObject {
 public:
  // Makes a new store on an empty device.
  void Format(const ObjectRef<CStoreDevice>& device);
  void Load(const ObjectRef<CStoreDevice>& device);
  // Lets go of the device without closing it.
  void Detach();

  // None until it is set.
  StoreAddress GetRoot() const { return root_; }
  void SetRoot(StoreAddress root);

  // Null while detached.
  const ObjectRef<CStoreDevice>& Device() const { return device_; }
  CStoreAllocator& Allocator() { return allocator_; }

 private:
  ObjectRef<CStoreDevice> device_;
  CStoreAllocator allocator_;
  StoreAddress root_;
};

// Raw access that leaves the device alone when the length is 0 or less.
inline void ReadHeldDevice(const CStore& store, int32_t stream, int32_t offset, int32_t length,
                           void* buffer) {
  StoreDeviceRead(*store.Device(), stream, offset, length, buffer);
}
inline void StoreWrite(const CStore& store, int32_t stream, int32_t offset, int32_t length,
                       const void* bytes) {
  StoreDeviceWrite(*store.Device(), stream, offset, length, bytes);
}

}  // namespace tarnwick
