// Converting stored data in place for a target of the other byte order. What has been converted
// can no longer be read here.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "foundation/store/store_device.h"

namespace tarnwick {

// The sizes of a record's fields, back to back: 0, 1, 2 or 4 bytes each. Like any span it only
// borrows them, so a braced list serves as an argument but must not be kept.
struct FieldSizes : std::span<const int32_t> {
  using span::span;
  FieldSizes(std::initializer_list<int32_t> sizes) : span(sizes.begin(), sizes.size()) {}
  FieldSizes(std::span<const int32_t> sizes) : span(sizes) {}
};

// Reverses the bytes of every field of `record_count` records.
void SwapRecords(uint8_t* data, FieldSizes fields, int32_t record_count);
// The same for all the records of a stream.
void SwapStream(CStoreDevice& device, int32_t stream, FieldSizes fields);
StoreAddress SwapAddress(StoreAddress address);

}  // namespace tarnwick
