#pragma once

#include <cstdint>
#include <tuple>

namespace tarnwick {

// Where a record lies in a store. A default-constructed address means none.
struct StoreAddress {
  auto Fields() { return std::tie(stream, offset); }

  bool IsNone() const { return stream == -1 && offset == -1; }
  friend auto operator<=>(const StoreAddress&, const StoreAddress&) = default;

  int32_t stream = -1;
  int32_t offset = -1;
};

// The first bytes of every record that the allocator hands out.
struct RecordHeader {
  auto Fields() { return std::tie(address, size); }

  friend bool operator==(const RecordHeader&, const RecordHeader&) = default;

  StoreAddress address;  // Of the record itself.
  int32_t size = 0;      // As requested, this header included.
};

}  // namespace tarnwick
