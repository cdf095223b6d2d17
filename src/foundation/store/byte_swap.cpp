/*
 * Reverses the bytes of each field in place; SwapStream feeds a stream through SwapRecords in
 * chunks and writes each chunk back where it was read.
 */
#include "foundation/store/byte_swap.h"

#include <algorithm>
#include <numeric>

#include "foundation/core/shared_buffer.h"

namespace tarnwick {

void SwapRecords(uint8_t* data, FieldSizes fields, int32_t record_count) {
  for (int32_t record = 0; record < record_count; ++record) {
    for (const int32_t size : fields) {
      // An odd size stops the whole conversion, leaving the records before it already swapped.
      if (size != 0 && size != 1 && size != 2 && size != 4) return DebugTrap();
      std::reverse(data, data + size);
      data += size;
    }
  }
}

void SwapStream(CStoreDevice& device, int32_t stream, FieldSizes fields) {
  constexpr int32_t MAX_CHUNK_SIZE = 65536;
  const int32_t record_size = std::accumulate(fields.begin(), fields.end(), 0);
  if (record_size <= 0) return;
  const int32_t size = device.StreamSize(stream);
  CheckData(size >= 0 && record_size <= MAX_CHUNK_SIZE);
  // Rounded down to whole records so that none is split between chunks: records of 12 bytes give
  // chunks of 65532.
  const SharedBuffer<uint8_t> chunk(std::min(size, MAX_CHUNK_SIZE - MAX_CHUNK_SIZE % record_size));
  for (int32_t offset = 0; offset < size;) {
    const int32_t length = std::min(chunk.Count(), size - offset);
    device.Read(stream, offset, length, chunk.Data());
    // The division drops a partial record at the stream's end, whose bytes are written back
    // unchanged.
    SwapRecords(chunk.Data(), fields, length / record_size);
    device.Write(stream, offset, length, chunk.Data());
    offset += length;
  }
}

StoreAddress SwapAddress(StoreAddress address) {
  return {SwapBytes(address.stream), SwapBytes(address.offset)};
}

}  // namespace tarnwick
