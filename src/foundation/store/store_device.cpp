#include "foundation/store/store_device.h"

namespace tarnwick {

int32_t CStoreDevice::GrowStream(int32_t stream, int32_t length) {
  const int32_t size = StreamSize(stream);
  CheckData(size >= 0 && length >= 0);
  if (length > INT32_MAX - size) RaiseFatalError(FATAL_FILE_ERROR);
  SetStreamSize(stream, size + length);
  return size;
}

}  // namespace tarnwick
